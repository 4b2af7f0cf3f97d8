#pragma once

#include <array>
#include <span>

#include "engine/ui/box.h"

namespace Ostrel::ui {

struct Corner {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// A convex shape that began as a quad, and can be cut by a few straight lines.
class Polygon {
 public:
  Polygon(const Corner& a, const Corner& b, const Corner& c, const Corner& d)
      : corners{a, b, c, d} {}
  static Polygon Of(const Box& box, const Box& uv, const Color& top, const Color& bottom);

  std::span<Corner> Corners() { return {corners.data(), count}; }
  std::span<const Corner> Corners() const { return {corners.data(), count}; }
  Box Bounds() const;

  // Keeps the side that `normal` points to.
  void Cut(Vec2 through, Vec2 normal);
  void CutTo(const Box& box);

 private:
  // Each cut adds a corner at most.
  std::array<Corner, 16> corners;
  std::size_t count = 4;
};

}  // namespace Ostrel::ui
