#pragma once

#include "engine/render/particles.h"
#include "framework/popups/popup.h"

namespace Ostrel {

// Ink over the race for two seconds. Touches pass through it.
class PopupSquidAttack : public Framework::Popup<PopupSquidAttack> {
 public:
  static void Show(Action<> onClose);
  static void RegisterTemplate();

  void Init() override;
  void ButtonClose();

  Ref<ParticleSystem> particle;

 private:
  Action<> onClose;
  Tween timeOut;
};

}  // namespace Ostrel
