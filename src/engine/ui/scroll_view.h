#pragma once

#include "engine/ui/control.h"

namespace Ostrel::ui {

// Lets a finger drag and fling `content`, a child anchored to the top of the view, or to its left
// if it scrolls sideways. The content's anchored position may be set or tweened from outside: 0 is
// the start, and it is kept within the ends.
class ScrollView final : public Control {
 public:
  enum class Direction { Horizontal, Vertical };

  // How far it is scrolled from the start, in units.
  float Offset() const;
  float MaxOffset() const;
  // Clamped to the ends; stops any glide.
  void SetOffset(float offset);
  // Scrolls as little as shows these pixels of the screen.
  void Reveal(const Box& pixels);

  void OnDeactivated() override { velocity = 0; }
  void OnLateFrame() override;
  bool WantsPress() const override { return false; }
  bool WantsDrag(Vec2 travel) const override;
  void OnDragStart(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnDragEnd() override { dragging = false; }

  Ref<Rect> content;
  Direction direction = Direction::Vertical;

 private:
  int Axis() const { return static_cast<int>(direction); }
  // Of the content's anchored position as the offset grows.
  float Sign() const { return direction == Direction::Vertical ? 1 : -1; }
  float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
  void MoveTo(float offset);
  void Glide(float seconds);

  bool dragging = false;
  float grabbedAt = 0;
  float offsetAtGrab = 0;
  // In units a second.
  float velocity = 0;
  // Where this component last put it, and where it was at the last frame.
  float placedOffset = 0;
  float frameOffset = 0;
};

}  // namespace Ostrel::ui
