/*
 * Maps a finger's place across the rectangle to a value, and shows it by the bar's fill and the
 * handle's anchors.
 */
#include "engine/ui/slider.h"

namespace Ostrel::ui {

void Slider::SetValue(float newValue) {
  // NaN fails the comparison and so becomes the minimum.
  value = newValue > minValue ? std::min(newValue, maxValue) : minValue;
  const float share = InverseLerp(minValue, maxValue, value);
  if (bar) bar->fill = share;
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = std::max(min, max);
  SetValue(value);
}

void Slider::OnDrag(Vec2 point) {
  const Box box = GetRect().LocalBox();
  const float before = value;
  SetValue(Mix(minValue, maxValue, InverseLerp(box.min.x, box.max.x, ToLocal(point).x)));
  // Compared after clamping, so dragging on beyond an end reports nothing more.
  if (value != before) onChanged(value);
}

}  // namespace Ostrel::ui
