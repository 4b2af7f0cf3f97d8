#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/popups/base_popup.h"

namespace Ostrel::Framework {

class BaseManager : public Component {
 public:
  void OnCreate() override;
  virtual void GetAllChilds() {}

  // Where what it creates goes; its own object unless set.
  Ref<Object> Group;
};

// Creates, keeps and stacks the screens of a scene, and moves the one close mask between them.
// The mask lies inactive behind a screen, and over it while that animates out.
class PopupManager : public BaseManager {
 public:
  static inline Ref<PopupManager> Instance;

  // Registers "Popups/MaskClose".
  static void RegisterTemplates();

  void OnCreate() override;
  void GetAllChilds() override;

  // The screen's object, on top of the others. Null, with a logged error, if it has no template.
  Object* CreatePopup(std::string_view popupName);
  void DestroyPopup(const Object& popup);
  // The last child's screen, open or not; null if it carries none.
  BasePopup* GetLastPopup() const;

  // Sends a closed screen to the bottom, and reports the page that is now on top.
  void HidePopupComplete(BasePopup& popup);
  void CallWhenActivePopup(BasePopup& popup) const { OnPopupChanged(&popup); }
  void OnHidePopup() { SetLastMaskClose(); }

  void ShowMaskClose(Object& popup);
  void CreateMaskClose(Object& parent);
  void SetFirstMaskClose();
  void SetLastMaskClose();

  // Holds screens that are stacked apart from the main ones.
  Ref<Object> subPopupManager;
  Ref<Object> maskCloseRef;
  // Told of each screen that is shown, and after each close of the page on top, or of null.
  Action<BasePopup*> OnPopupChanged;

 private:
  void AdoptChildrenOf(const Object& container, bool areSubPopups);

  std::map<std::string, Ref<Object>, std::less<>> popupsDict;
};

}  // namespace Ostrel::Framework
