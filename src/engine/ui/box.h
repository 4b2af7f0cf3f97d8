#pragma once

#include "engine/core/math.h"

// The interface is laid out in units, 1080 across a 9:16 screen, with Y up.
namespace Ostrel::ui {

// Distances inward from the four sides.
struct Insets {
  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Total() const { return {left + right, top + bottom}; }
  Insets operator*(float by) const { return {left * by, top * by, right * by, bottom * by}; }

  float left, top, right, bottom;
};

struct Box {
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  // (0, 0) is the bottom left corner and (1, 1) the top right.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  Box Within(const Box& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  Box Inset(const Insets& by) const {
    return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)};
  }
  bool operator==(const Box&) const = default;

  Vec2 min;
  Vec2 max;
};

// A placement in the plane: where the two axes point and where the origin lies.
struct Affine {
  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }

  bool IsUpright() const { return x.y == 0 && y.x == 0; }
  // Scaled to nothing along some direction.
  bool IsCollapsed() const { return !(std::abs(Determinant()) > 1e-12f); }
  float Determinant() const { return x.x * y.y - x.y * y.x; }

  // The point that is placed at `placed`; the origin if the placement is collapsed.
  Vec2 Inverse(Vec2 placed) const {
    if (IsCollapsed()) return {};
    const Vec2 d = placed - origin;
    return Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / Determinant();
  }

  // The smallest upright box round the placed one.
  Box Bounds(const Box& box) const {
    const Vec2 centre = (*this)(box.Centre());
    const Vec2 half = (glm::abs(x) * box.Size().x + glm::abs(y) * box.Size().y) / 2.0f;
    return {centre - half, centre + half};
  }

  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;
};

}  // namespace Ostrel::ui
