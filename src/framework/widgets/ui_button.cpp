/*
 * Adds a shrink on press, a bounce on release, a sound and a signal to the basic button.
 */
#include "framework/widgets/ui_button.h"

#include "engine/tween/tweens.h"

namespace Ostrel::Framework {

void UIButton::OnCreate() {
  vec3Default = GetObject().LocalScale();
  vec3Scale = {0.92f * vec3Default.x, 0.92f * vec3Default.y, 1};
  colors.pressed = {0.57f, 0.57f, 0.57f, 1};
}

void UIButton::OnPress() {
  Button::OnPress();
  ScaleTo(vec3Scale, duration, Ease::OutQuad);
  if (isAudio) WidgetSounds::Get().click();
  onButtonDown.Dispatch();
}

void UIButton::OnRelease() {
  Button::OnRelease();
  ScaleTo(vec3Default, 0.5f, Ease::OutBounce);
}

void UIButton::ScaleTo(const Vec3& scale, float seconds, Ease ease) {
  // Only the scaling stops here; the click sound and onButtonDown go ahead without it.
  if (!isScale || !interactable) return;
  // Otherwise the press and release tweens would pull at the same scale.
  tweenScaleToDefault.Kill();
  tweenScaleToDefault = Tweens::Scale(GetObject(), scale, seconds).SetEase(ease).OnRealTime();
}

}  // namespace Ostrel::Framework
