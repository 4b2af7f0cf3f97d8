#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>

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

// Bullet's tree over a mesh's triangles, searched at a fraction of Bullet's cost: the boxes are
// plain floats, which rays need not unpack, and a leaf holds a few triangles rather than one.
// A short ray, as cars feel the road with, looks only at the triangles listed in the cells of a
// grid over the mesh's ground plane that it passes over.
// Both searches find what Bullet's would to the last bit: a ray meets each triangle by Bullet's
// own test, done step for step, and of two hits at the same distance keeps the one Bullet would
// have found first; a box meets the triangles whose packed boxes meet it packed the same way, in
// Bullet's order.
class TriangleTree {
 public:
  // Keeps references to both, which must outlive the tree and not change. Bullet's tree must be
  // of packed boxes.
  TriangleTree(const CollisionMesh& mesh, btQuantizedBvh& bullet);
  TriangleTree(const TriangleTree&) = delete;
  TriangleTree& operator=(const TriangleTree&) = delete;

  // The nearest triangle that the segment crosses, short of its end.
  std::optional<TriangleHit> CastRay(const btVector3& from, const btVector3& to) const;
  // Calls `visit` with the index of each triangle that may reach into the box.
  template <class Visit>
  void ForEachNear(const Extent& box, const Visit& visit) const;
  std::array<btVector3, 3> Corners(std::uint32_t triangle) const;

 private:
  // Bullet's packed box: a least and a greatest corner in steps of the mesh's size.
  using Packed = std::array<unsigned short, 6>;

  struct Node {
    Extent extent;
    Packed packed;
    // A leaf's triangles are `count` from `first` in `order`. An inner node has a count of 0, its
    // first child right after it and its second at `first`.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  struct Probe;
  struct Nearest;
  // What Bullet's ray test works out of a triangle before it looks at the ray.
  struct Facet {
    std::array<btVector3, 3> corners;
    // Across two edges, not of unit length.
    btVector3 normal;
    btScalar plane = 0;
    // How far outside its edges a ray may pass, in Bullet's measure.
    btScalar tolerance = 0;
    btVector3 unitNormal{0, 0, 0};
  };
  // Cells of the grid, from the first to the last along each axis.
  struct Cells {
    int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
  };
  // The searches hold one node a level in waiting. Bullet keeps its halves near even, so that
  // only a tree of billions of triangles could be deeper.
  static constexpr int kMostDepth = 64;

  static bool Reaches(const Extent& box, const Probe& probe, float reach);
  static Packed Joined(const Packed& a, const Packed& b);
  static bool Overlap(const Packed& a, const Packed& b);
  std::uint32_t Mirror(const btQuantizedBvhNode* bulletNodes, int at, int depth);
  void LayGrid();
  Cells CellsUnder(const Extent& box) const;
  template <class Visit>
  void ForEachCell(const Cells& cells, const Visit& visit) const;
  void SearchTree(const Probe& probe, Nearest& nearest) const;
  void SearchGrid(const Probe& probe, const Cells& cells, Nearest& nearest) const;
  static Facet FacetOf(const std::array<btVector3, 3>& corners);
  // Tries the triangle at `place` in the leaves.
  void Cross(std::uint32_t place, const Probe& probe, Nearest& nearest) const;
  Packed Pack(const Extent& box) const;

  const CollisionMesh& mesh;
  const btQuantizedBvh& bullet;
  std::vector<Node> nodes;
  // Triangles by their place in the leaves, with what a ray is tested against, the box around
  // each, a little grown, and Bullet's packed box.
  std::vector<std::uint32_t> order;
  std::vector<Facet> facets;
  std::vector<Extent> boxes;
  std::vector<Packed> packedBoxes;

  // Over the x and z of the tree's box, in cells of 1 / `perCell` on a side, a row of columns for
  // each step along z. Each cell lists the places of the triangles whose boxes reach over it, in
  // order, from its entry in `cellStarts` to the next.
  float perCell = 0;
  int columns = 0, rows = 0;
  std::vector<std::uint32_t> cellStarts;
  std::vector<std::uint32_t> listed;
};

template <class Visit>
void TriangleTree::ForEachNear(const Extent& box, const Visit& visit) const {
  if (nodes.empty()) return;
  const Packed query = Pack(box);
  std::array<std::uint32_t, kMostDepth> pending;
  int waiting = 0;
  std::uint32_t at = 0;
  while (true) {
    const Node& node = nodes[at];
    if (Overlap(node.packed, query)) {
      if (node.count == 0) {
        pending[waiting++] = node.first;
        ++at;
        continue;
      }
      for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
        if (Overlap(packedBoxes[i], query)) visit(order[i]);
      }
    }
    if (waiting == 0) return;
    at = pending[--waiting];
  }
}

}  // namespace Ostrel::physics
