/*
 * Draws the dome opaque and then the features blended over it, each time uploading just the
 * triangles that may be in view.
 */
#include "engine/render/sky_painter.h"

#include "engine/render/shaders.h"

namespace Ostrel {

SkyPainter::SkyPainter()
    : program(SkyProgram()), geometry(Vertex::Layout(), gpu::Geometry::Usage::EveryFrame) {}

void SkyPainter::Paint(const Sky& sky, const Mat4& viewProjection) {
  program.Use();
  program.Set("uViewProjection", viewProjection);
  gpu::SetState({.depth = gpu::Depth::Test});
  DrawPartInView(sky.Dome(), viewProjection);
  gpu::SetState({.blend = gpu::Blend::Alpha, .depth = gpu::Depth::Test});
  DrawPartInView(sky.Features(), viewProjection);
}

void SkyPainter::DrawPartInView(const Mesh& mesh, const Mat4& viewProjection) {
  beyond.clear();
  for (const Vertex& vertex : mesh.Vertices()) {
    // A w of 0 leaves out the camera's place, as in the sky shader.
    const Vec4 clip = viewProjection * Vec4(vertex.position, 0);
    beyond.push_back((clip.x < -clip.w) | (clip.x > clip.w) << 1 | (clip.y < -clip.w) << 2 |
                     (clip.y > clip.w) << 3);
  }
  const auto all = mesh.Indices();
  inView.clear();
  inView.reserve(all.size());
  for (std::size_t i = 0; i < all.size(); i += 3) {
    // A shared bit means that all three corners lie beyond the same side. Corners beyond different
    // sides are kept, since such a triangle can still cross the view.
    if (beyond[all[i]] & beyond[all[i + 1]] & beyond[all[i + 2]]) continue;
    inView.insert(inView.end(), {all[i], all[i + 1], all[i + 2]});
  }
  geometry.Upload(mesh.Vertices(), inView);
  geometry.Draw();
}

}  // namespace Ostrel
