#pragma once

#include <vector>

#include "engine/render/renderable.h"

namespace Ostrel {

// A soft-edged ribbon through points of the world, always turned to the camera.
class LineRenderer : public Renderable {
 public:
  std::vector<Vec3> points;
  float width = 0.2f;
  Color color = kWhite;
  // 0 covers what is behind it and 1 adds light to it.
  float glow = 0;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list, float distance) const override;
};

}  // namespace Ostrel
