#pragma once

#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/gpu/program.h"

namespace Ostrel {

// Draws a sky behind all that is already in the depth buffer. A sky goes all the way round, so only
// the triangles in view are handed to the driver.
class SkyPainter {
 public:
  SkyPainter();

  void Paint(const Sky& sky, const Mat4& viewProjection);

 private:
  void DrawPartInView(const Mesh& mesh, const Mat4& viewProjection);

  gpu::Program program;
  gpu::Geometry geometry;
  // For each vertex, a bit for each side of the view that it lies beyond.
  std::vector<std::uint8_t> beyond;
  std::vector<std::uint32_t> inView;
};

}  // namespace Ostrel
