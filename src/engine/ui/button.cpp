/*
 * A click on a toggle flips it, then calls onChanged and last the button's own onClick, so
 * handlers of both already see the new state.
 */
#include "engine/ui/button.h"

namespace Ostrel::ui {

void Button::OnClick(Vec2 /*point*/) {
  if (interactable) onClick();
}

void Button::Affect(Look& look) const {
  const Color& usual = pressed ? colors.pressed : colors.normal;
  look.tint = look.tint * (interactable ? usual : colors.notInteractable);
}

void Toggle::SetOn(bool value) {
  isOn = value;
  if (tick) tick->SetActive(isOn);
}

void Toggle::OnClick(Vec2 point) {
  if (!interactable) return;
  SetOn(!isOn);
  onChanged(isOn);
  Button::OnClick(point);
}

}  // namespace Ostrel::ui
