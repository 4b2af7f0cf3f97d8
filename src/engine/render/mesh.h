#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/geometry.h"

namespace Ostrel {

// What a face is made of. It travels with the vertices, so one draw can hold a whole car.
struct Surface {
  Color color{1, 1, 1, 1};
  // 0 matt to 1 mirror. Only glossy materials show it.
  float gloss = 0;
  // 0 lit by the scene to 1 shining in its own colour.
  float emission = 0;
  // How much of a paint material shows here: 1 on bodywork, 0 on glass, lamps and trim.
  float paint = 0;
};

struct Vertex {
  Vertex() = default;
  Vertex(const Vec3& position, const Vec3& normal, const Surface& surface, const Vec2& uv = {});

  static gpu::VertexLayout Layout();
  bool operator==(const Vertex&) const = default;

  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Pixel color;
  // Gloss, emission and paint, in r, g and b.
  Pixel finish;
};

// An axis-aligned box; empty until it is given a point.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) / 2.0f; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
  void Include(const Vec3& point);
  Bounds Transformed(const Mat4& matrix) const;
  float DistanceTo(const Vec3& point) const;
  // Whether the line from `from` to `to` passes within `margin` of the box, give or take its
  // corners.
  bool MeetsLine(const Vec3& from, const Vec3& to, float margin) const;
};

// How a matrix turns normals, and whether it reverses the winding of triangles.
struct NormalTransform {
  explicit NormalTransform(const Mat4& transform);

  Mat3 matrix;
  bool mirrored;
};

// Indexed triangles, clockwise as seen from their front. A mesh never changes and is uploaded when
// first drawn, so it may be shared freely, also from a function's static.
class Mesh {
 public:
  // Throws std::invalid_argument unless the indices form whole triangles of these vertices.
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const std::uint32_t> Indices() const { return indices; }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  const Bounds& LocalBounds() const { return bounds; }
  // Whether the line from `from` to `to` passes within `margin` of one of its triangles, as
  // `transform` places them.
  bool MeetsLine(const Mat4& transform, const Vec3& from, const Vec3& to, float margin) const;

  // Replaces `facing` with the indices of the triangles whose front is seen from `eye`.
  void FindFacing(const Vec3& eye, std::vector<std::uint32_t>& facing) const;
  // `part` is Indices() or a choice of its triangles.
  void Draw(std::span<const std::uint32_t> part, long frame) const;
  // Frees the driver's copy unless it has been drawn in that frame or since.
  void UnloadIfIdleSince(long frame) const;

 private:
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  Bounds bounds;
  mutable gpu::Geometry geometry;
  mutable long lastDrawn = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace Ostrel
