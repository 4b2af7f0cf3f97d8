#pragma once

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Ostrel::Framework {

// The sounds of the widgets. Sound belongs to a layer above, so app/ fills these in.
class WidgetSounds : public System {
 public:
  static WidgetSounds& Get() { return World::Use<WidgetSounds>(); }

  Action<> click;
};

// The game's button: it presses in, darkens, clicks and bounces back, all on real time.
class UIButton : public ui::Button {
 public:
  void OnCreate() override;
  void OnPress() override;
  void OnRelease() override;

  bool isScale = true;
  bool isAudio = true;
  float duration = 0.1f;
  // On every press, also while it is not interactable.
  Signal<> onButtonDown;

 private:
  void ScaleTo(const Vec3& scale, float seconds, Ease ease);

  Vec3 vec3Default = kOne;
  Vec3 vec3Scale = kOne;
  Tween tweenScaleToDefault;
};

}  // namespace Ostrel::Framework
