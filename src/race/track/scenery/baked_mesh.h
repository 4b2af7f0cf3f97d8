#pragma once

#include <initializer_list>
#include <vector>

#include "engine/render/mesh.h"
#include "race/track/scenery/sight.h"
#include "race/track/scenery/theme.h"

namespace Ostrel {

// Gathers still scenery into one mesh with the light worked into its colours, so that drawing it
// costs no lighting. Faces that the camera never sees are left out.
class BakedMesh {
 public:
  struct Corner {
    Vec3 position;
    Color color;
  };

  explicit BakedMesh(const Daylight& light) : light(&light) {}

  // A flat convex face, clockwise from its front. At a `glow` of 1 it keeps its own colours.
  void AddFace(std::initializer_list<Corner> corners, const Sight& sight, float glow = 0);
  // The model's emission is its glow.
  void AddModel(const Mesh& model, const Mat4& pose, const Sight& sight, float shade = 1);
  void Append(const BakedMesh& other);

  bool IsEmpty() const { return indices.empty(); }
  MeshPtr Build();

 private:
  std::uint32_t AddVertex(const Vec3& position, const Vec3& color, const Vec2& uv);

  const Daylight* light;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace Ostrel
