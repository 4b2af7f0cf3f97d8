/*
 * Builds tweens that read and write one value of an interface component through a getter and a
 * setter. The public functions choose the value; OfField, for plain members, and
 * MoveAnchoredAlong, for one axis, both end in OfComponent, which hands Property the object, the
 * two accessors, the target and the duration.
 */
#include "engine/ui/tweens.h"

#include <functional>

namespace Ostrel::Tweens {
namespace {

// The component may be taken off its object while the tween runs.
template <class C, class T, class Get, class Set>
Tween OfComponent(C& component, Get get, Set set, T to, float seconds) {
  // The closures outlive this call, so they capture a Ref that can be tested instead of the
  // reference. Once it is empty the getter answers the target value and the setter does nothing.
  const Ref<C> ref = component;
  return Property(
      component.GetObject(), [=] { return ref ? T(get(*ref)) : to; },
      [=](const T& value) {
        if (ref) set(*ref, value);
      },
      to, seconds);
}

// `field` gives a reference into the component.
template <class C, class T, class Field>
Tween OfField(C& component, Field field, T to, float seconds) {
  return OfComponent(
      component, field, [field](C& c, const T& value) { field(c) = value; }, to, seconds);
}

Tween MoveAnchoredAlong(ui::Rect& rect, int axis, float to, float seconds) {
  const auto get = [axis](const ui::Rect& r) { return r.AnchoredPosition()[axis]; };
  // Reads the position afresh at each write, so that the other axis keeps what something else has
  // set since the last one.
  const auto set = [axis](ui::Rect& r, float value) {
    Vec2 position = r.AnchoredPosition();
    position[axis] = value;
    r.SetAnchoredPosition(position);
  };
  return OfComponent(rect, get, set, to, seconds);
}

}  // namespace

Tween Fade(ui::AlphaGroup& group, float alpha, float seconds) {
  return OfField(group, std::mem_fn(&ui::AlphaGroup::alpha), alpha, seconds);
}

Tween Fade(ui::Graphic& graphic, float alpha, float seconds) {
  // The return type must be written out: deduced, it would be a plain float, which the setter in
  // OfField cannot assign to.
  const auto field = [](ui::Graphic& each) -> float& { return each.color.a; };
  return OfField(graphic, field, alpha, seconds);
}

// Writes the whole colour, alpha included, so it and a Fade running on the same graphic overwrite
// each other's alpha.
Tween Tint(ui::Graphic& graphic, const Color& to, float seconds) {
  return OfField(graphic, std::mem_fn(&ui::Graphic::color), to, seconds);
}

Tween Fill(ui::Image& image, float to, float seconds) {
  return OfField(image, std::mem_fn(&ui::Image::fill), to, seconds);
}

Tween Size(ui::Rect& rect, Vec2 to, float seconds) {
  return OfComponent(rect, std::mem_fn(&ui::Rect::Size), std::mem_fn(&ui::Rect::SetSize), to,
                     seconds);
}

Tween MoveAnchored(ui::Rect& rect, Vec2 to, float seconds) {
  return OfComponent(rect, std::mem_fn(&ui::Rect::AnchoredPosition),
                     std::mem_fn(&ui::Rect::SetAnchoredPosition), to, seconds);
}

Tween MoveAnchoredX(ui::Rect& rect, float to, float seconds) {
  return MoveAnchoredAlong(rect, 0, to, seconds);
}

Tween MoveAnchoredY(ui::Rect& rect, float to, float seconds) {
  return MoveAnchoredAlong(rect, 1, to, seconds);
}

}  // namespace Ostrel::Tweens
