#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace Ostrel::ui {

// A value shown as a bar from the left, with or without a handle at its end.
class Slider final : public Control {
 public:
  float Value() const { return value; }
  // Clamped to the range. Tells no one.
  void SetValue(float newValue);
  // 0 to 1 until it is set.
  void SetRange(float min, float max);

  bool WantsPress() const override { return false; }
  bool WantsDrag(Vec2 /*travel*/) const override { return interactable; }
  void OnDragStart(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;

  Ref<Image> bar;
  Ref<Rect> handle;
  // Whether a finger can move it.
  bool interactable = false;
  Action<float> onChanged;

 private:
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
};

}  // namespace Ostrel::ui
