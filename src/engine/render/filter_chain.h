#pragma once

#include <array>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/program.h"

namespace Ostrel {

// Takes a screen camera's picture to the screen, through its filters or else the edge smoothing.
class FilterChain {
 public:
  FilterChain();

  static bool IsNeededBy(const Camera& camera);
  // Where the camera is to draw.
  const RenderTexture& Source() { return Canvas(0); }
  void Run(const Camera& camera);

  // The pixels of any texture, by way of a render target. Leaves the screen bound.
  static Bitmap ReadBack(const Texture& texture);

 private:
  const RenderTexture& Canvas(int index);
  // To the screen when there is no `destination`.
  void Pass(const gpu::Program& program, const Texture& source, const RenderTexture* destination);

  std::array<std::optional<RenderTexture>, 2> canvases;
  gpu::Program smoothing;
  bool smoothingCompiled = false;
  gpu::Geometry triangle;
};

}  // namespace Ostrel
