#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <LinearMath/btVector3.h>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/geometry.h"

namespace Ostrel::physics {

// Where a ray first crossed a triangle, in the mesh's space.
struct TriangleHit {
  // From 0 at the ray's start to 1 at its end.
  float fraction = 1;
  int triangle = 0;
  // Of unit length, on the side the ray came from.
  btVector3 normal{0, 0, 0};
};

// Boxes in plain floats over a mesh's triangles, for rays. Bullet's compressed tree answers the
// short rays that cars feel the road with at several times the cost, most of it in unpacking its
// boxes. Each triangle is met by Bullet's own test, done step for step, so the two find the same
// hits to the last bit; only of two triangles met at the very same point may another be named.
class TriangleTree {
 public:
  // Keeps a reference to the mesh, which must outlive the tree and not change.
  explicit TriangleTree(const CollisionMesh& mesh);
  TriangleTree(const TriangleTree&) = delete;
  TriangleTree& operator=(const TriangleTree&) = delete;

  // The nearest triangle that the segment crosses, short of its end.
  std::optional<TriangleHit> CastRay(const btVector3& from, const btVector3& to) const;

 private:
  struct Node {
    Extent extent;
    // A leaf's triangles are `count` from `first` in `order`. An inner node has a count of 0, its
    // first child right after it and its second at `first`.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  struct Probe;

  static bool Reaches(const Extent& box, const Probe& probe, float reach);
  std::uint32_t Build(std::uint32_t first, std::uint32_t last, const std::vector<Extent>& byIndex);
  void Cross(std::uint32_t triangle, const btVector3& from, const btVector3& to,
             std::optional<TriangleHit>& nearest) const;

  const CollisionMesh& mesh;
  std::vector<Node> nodes;
  // Triangles by their place in the leaves, and the box around each, a little grown.
  std::vector<std::uint32_t> order;
  std::vector<Extent> boxes;
};

}  // namespace Ostrel::physics
