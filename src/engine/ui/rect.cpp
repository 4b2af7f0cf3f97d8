/*
 * Derives the size from the parent's box, the anchors and `extraSize`, while the position is kept
 * only in the object's local position. Anchored positions are worked out against the cached
 * `parentBox`, so methods that change anchors, pivot or that box read the anchored position first
 * and write it back afterwards. A new size or pivot passes down through MoveChildren and
 * FollowParent, and stops at a child whose parent box is unchanged.
 */
#include "engine/ui/rect.h"

namespace Ostrel::ui {

Rect& Rect::Of(Object& object) {
  if (Rect* existing = object.Get<Rect>()) return *existing;
  Rect& rect = object.Add<Rect>();
  rect.FollowParent();
  // Children that came first were laid out against nothing.
  rect.MoveChildren();
  return rect;
}

void Rect::SetSize(Vec2 value) {
  extraSize = value - AnchorSpan();
  RefreshSize();
}

void Rect::Resize(Vec2 value) {
  if (value == size) return;
  const Vec2 anchor = (anchorMin + anchorMax) / 2.0f;
  // Must come before SetSize, as it needs the old size. Anchored at the left with a centred pivot,
  // growing from 100 to 140 moves the pivot 20 to the right, so the left edge stays.
  SetAnchoredPosition(AnchoredPosition() + (pivot - anchor) * (value - size));
  SetSize(value);
}

Vec2 Rect::AnchoredPosition() const { return Vec2(GetObject().LocalPosition()) - AnchorPoint(); }

void Rect::SetAnchoredPosition(Vec2 value) {
  const Vec3 position(AnchorPoint() + value, GetObject().LocalPosition().z);
  if (position != GetObject().LocalPosition()) GetObject().SetLocalPosition(position);
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  const Vec2 anchored = AnchoredPosition();
  anchorMin = min;
  anchorMax = max;
  Place(anchored);
}

void Rect::SetOffsets(const Insets& offsets) {
  extraSize = -offsets.Total();
  // Between stretched anchors, 10 at the left and 30 at the right give an extra width of -40; a
  // centred pivot then lies at 10 - 20 = -10 from the middle.
  Place(Vec2(offsets.left, offsets.bottom) + extraSize * pivot);
}

void Rect::StretchOverParent(const Insets& offsets) {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(offsets);
}

void Rect::Pin(int axis, float fraction, float offset) {
  Vec2 anchored = AnchoredPosition();
  anchorMin[axis] = anchorMax[axis] = fraction;
  // Anchors that coincide span nothing, so the extra size must be the whole size for the rectangle
  // to keep it.
  extraSize[axis] = size[axis];
  // For fraction 1, offset -10, width 100 and a centred pivot this is -10 - 50 = -60, which puts
  // the right edge 10 inside the parent's.
  anchored[axis] = offset + (pivot[axis] - fraction) * size[axis];
  Place(anchored);
}

void Rect::Span(int axis, float before, float after) {
  Vec2 anchored = AnchoredPosition();
  anchorMin[axis] = 0;
  anchorMax[axis] = 1;
  extraSize[axis] = -before - after;
  anchored[axis] = before + extraSize[axis] * pivot[axis];
  Place(anchored);
}

void Rect::SetPivot(Vec2 value) {
  // The anchor point shifts with the pivot by its share of the span, so only the share of
  // `extraSize` is added here.
  const Vec2 anchored = AnchoredPosition() + (value - pivot) * extraSize;
  pivot = value;
  SetAnchoredPosition(anchored);
  // The size is the same but the local box has shifted about the new pivot, so the children are
  // told directly.
  MoveChildren();
}

void Rect::OnParentChanged(bool keptWorldPose) {
  if (!keptWorldPose) return FollowParent();
  // The object has kept its place in the world, so only the cached box and the size are renewed,
  // not the position.
  parentBox = CurrentParentBox();
  RefreshSize();
}

Box Rect::CurrentParentBox() const {
  const Object* parent = GetObject().Parent();
  const Rect* rect = parent ? parent->Get<Rect>() : nullptr;
  return rect ? rect->LocalBox() : Box{};
}

void Rect::FollowParent() {
  const Box box = CurrentParentBox();
  if (box == parentBox) return;
  const Vec2 anchored = AnchoredPosition();
  parentBox = box;
  Place(anchored);
}

void Rect::Place(Vec2 anchoredPosition) {
  SetAnchoredPosition(anchoredPosition);
  RefreshSize();
}

void Rect::RefreshSize() {
  const Vec2 value = AnchorSpan() + extraSize;
  if (value == size) return;
  size = value;
  MoveChildren();
}

void Rect::MoveChildren() const {
  for (const Object& child : GetObject().Children()) {
    if (Rect* rect = child.Get<Rect>()) rect->FollowParent();
  }
}

}  // namespace Ostrel::ui
