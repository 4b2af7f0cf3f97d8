#pragma once

#include "engine/scene/object.h"
#include "engine/ui/box.h"

namespace Ostrel::ui {

// The rectangle of an interface object, tied to its parent's by two anchors. Anchors and pivot are
// fractions from the bottom left. The pivot lies at the object's position, so moving, turning and
// scaling the object move, turn and scale the rectangle. Every change reaches the children at once.
class Rect final : public Component {
 public:
  // The object's rectangle, added if it has none.
  static Rect& Of(Object& object);

  Vec2 Size() const { return size; }
  float Width() const { return size.x; }
  float Height() const { return size.y; }
  // Grows about the pivot.
  void SetSize(Vec2 value);
  // Grows away from the parent's edge that it is anchored to.
  void Resize(Vec2 value);

  // Of the pivot, from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  // Anchors that lie apart stretch the rectangle with its parent.
  void SetAnchors(Vec2 min, Vec2 max);
  // Puts the edges this far inside the anchors.
  void SetOffsets(const Insets& offsets);
  void StretchOverParent(const Insets& offsets = {});
  bool IsStretched(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
  // Along one axis, 0 or 1: anchors it at `fraction` with its own matching point `offset` away.
  void Pin(int axis, float fraction, float offset);
  // Along one axis: fills the parent but for `before` at the left or bottom and `after` opposite.
  void Span(int axis, float before, float after);

  Vec2 Pivot() const { return pivot; }
  // The rectangle stays where it is.
  void SetPivot(Vec2 value);

  Box LocalBox() const { return {-pivot * size, (1.0f - pivot) * size}; }

  void OnCreate() override { FollowParent(); }
  void OnParentChanged(bool keptWorldPose) override;

  // A finger on it reaches nothing behind it, and goes to the nearest Control at or above it.
  bool takesTouch = false;
  // How far beyond its edges it takes touches.
  float touchMargin = 0;
  bool ignoresLayout = false;

 private:
  Vec2 AnchorPoint() const { return parentBox.At(glm::mix(anchorMin, anchorMax, pivot)); }
  Vec2 AnchorSpan() const { return parentBox.Size() * (anchorMax - anchorMin); }
  Box CurrentParentBox() const;
  void FollowParent();
  void Place(Vec2 anchoredPosition);
  void RefreshSize();
  void MoveChildren() const;

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  // What the size has over the span of the anchors.
  Vec2 extraSize{100};
  Vec2 size{100};
  Box parentBox;
};

}  // namespace Ostrel::ui
