#pragma once

#include "engine/ui/control.h"

namespace Ostrel::ui {

// Tints everything below it by its state. A disabled button lets the control above it have the
// finger; one that is not interactable is pressed and released, but never clicks.
class Button : public Control {
 public:
  struct Colors {
    Color normal = kWhite;
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color notInteractable{0.6f, 0.6f, 0.6f, 1};
  };

  bool IsPressed() const { return pressed; }

  void OnPress() override { pressed = true; }
  void OnRelease() override { pressed = false; }
  void OnClick(Vec2 point) override;
  void Affect(Look& look) const override;

  Action<> onClick;
  bool interactable = true;
  Colors colors;

 private:
  bool pressed = false;
};

// A button that is on or off, and shows its tick while on.
class Toggle final : public Button {
 public:
  bool IsOn() const { return isOn; }
  // Tells no one.
  void SetOn(bool value);

  void OnClick(Vec2 point) override;

  Ref<Object> tick;
  Action<bool> onChanged;

 private:
  bool isOn = false;
};

}  // namespace Ostrel::ui
