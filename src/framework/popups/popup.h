#pragma once

#include "engine/core/type_name.h"
#include "framework/popups/popup_manager.h"

namespace Ostrel::Framework {

// Base of the screen class T, whose template is "Popups/" and the name of that class.
//
//   class PopupShop : public Popup<PopupShop> {
//    public:
//     static void Show(Action<> onClose) {
//       Open([&](PopupShop& popup) { popup.onClose = std::move(onClose); });
//     }
//     void Init() override;
//   };
template <class T>
class Popup : public BasePopup {
 public:
  // Set from Show to Dismiss. The object stays with the manager, to be used again.
  static inline Ref<T> Instance;

  static void Dismiss() {
    if (!Instance) return;
    Instance->Hide();
    Instance = nullptr;
  }

 protected:
  // Finds or creates the screen, lets `store` put the arguments in it, activates it and runs Init.
  template <std::invocable<T&> Store>
  static void Open(const Store& store) {
    if (!Instance) {
      const Object* object = PopupManager::Instance->CreatePopup(TypeName<T>());
      if (!object) return;
      Instance = object->Require<T>();
    }
    T& popup = *Instance;
    store(popup);
    popup.GetObject().SetActive(true);
    static_cast<BasePopup&>(popup).Init();
  }

  static void Open() {
    Open([](T&) {});
  }
};

}  // namespace Ostrel::Framework
