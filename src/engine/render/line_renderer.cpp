/*
 * Draws one ribbon between each two neighbouring points, so fewer than two draw nothing. The
 * bounds reach a full width beyond each point on every axis.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace Ostrel {

Bounds LineRenderer::WorldBounds() const {
  Bounds bounds;
  for (const Vec3& point : points) {
    bounds.Include(point - width);
    bounds.Include(point + width);
  }
  return bounds;
}

void LineRenderer::Submit(DrawList& list, float distance) const {
  list.BeginSprites(distance, glow);
  for (std::size_t i = 1; i < points.size(); ++i)
    list.AddRibbon(points[i - 1], points[i], width, color);
}

}  // namespace Ostrel
