/*
 * Builds quads shaded from bottom to top and clips them against lines and boxes. Each new corner
 * blends position, uv and colour by the same share, so the picture and its shading stay where they
 * were.
 */
#include "engine/ui/draw/polygon.h"

namespace Ostrel::ui {

Polygon Polygon::Of(const Box& box, const Box& uv, const Color& top, const Color& bottom) {
  return {{box.min, uv.min, bottom},
          {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, bottom},
          {box.max, uv.max, top},
          {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, top}};
}

Box Polygon::Bounds() const {
  if (count == 0) return {};
  Box bounds{corners[0].position, corners[0].position};
  for (const Corner& corner : Corners()) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  return bounds;
}

void Polygon::Cut(Vec2 through, Vec2 normal) {
  const Polygon whole = *this;
  count = 0;
  const auto keep = [this](const Corner& corner) {
    if (count < corners.size()) corners[count++] = corner;
  };
  for (std::size_t i = 0; i < whole.count; ++i) {
    const Corner& from = whole.corners[i];
    const Corner& to = whole.corners[(i + 1) % whole.count];
    const float fromSide = glm::dot(from.position - through, normal);
    const float toSide = glm::dot(to.position - through, normal);
    if (fromSide >= 0) keep(from);
    // An edge that crosses the line gains a corner there: sides of 3 and -1 give t = 3 / 4. A
    // corner right on the line has side 0, so it is kept above and not added twice.
    if (fromSide * toSide < 0) {
      const float t = fromSide / (fromSide - toSide);
      keep({Mix(from.position, to.position, t), Mix(from.uv, to.uv, t),
            Mix(from.color, to.color, t)});
    }
  }
}

void Polygon::CutTo(const Box& box) {
  const Box bounds = Bounds();
  // Without corners, the cuts below do nothing. A side already inside the box is not cut.
  if (bounds.Within(box).IsEmpty()) count = 0;
  if (bounds.min.x < box.min.x) Cut(box.min, {1, 0});
  if (bounds.min.y < box.min.y) Cut(box.min, {0, 1});
  if (bounds.max.x > box.max.x) Cut(box.max, {-1, 0});
  if (bounds.max.y > box.max.y) Cut(box.max, {0, -1});
}

}  // namespace Ostrel::ui
