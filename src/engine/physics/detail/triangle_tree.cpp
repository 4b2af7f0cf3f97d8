#include "engine/physics/detail/triangle_tree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Ostrel::physics {
namespace {

constexpr std::uint32_t kLeafSize = 4;
// Bullet lets a ray pass up to a ten-thousandth of a triangle's size outside its edges; the boxes
// allow ten times that, and a millimetre for a triangle seen edge on.
constexpr float kReachOutside = 1e-3f;
constexpr float kLeastReach = 1e-3f;
// Longer than this, a ray is tested against the slabs of each box it meets.
constexpr float kLongRay = 8;
// A ray over more cells than this is searched for in the tree.
constexpr int kMostCellsOfARay = 4;
constexpr float kLeastCell = 0.5f;
constexpr float kMostCells = 1 << 17;
// Stands in for a direction that is nil along an axis, so that its inverse stays finite.
constexpr float kFlat = 1e-30f;

Extent BoxOf(const std::array<Vec3, 3>& corners) {
  Extent box{glm::min(corners[0], glm::min(corners[1], corners[2])),
             glm::max(corners[0], glm::max(corners[1], corners[2]))};
  const Vec3 size = box.max - box.min;
  return box.Grown(kLeastReach + kReachOutside * std::max({size.x, size.y, size.z}));
}

float Inverse(float along) { return 1 / (std::abs(along) < kFlat ? kFlat : along); }

}  // namespace

TriangleTree::TriangleTree(const CollisionMesh& mesh, btQuantizedBvh& bullet)
    : mesh(mesh), bullet(bullet) {
  if (!bullet.isQuantized()) throw std::invalid_argument("A tree of packed boxes is needed");
  const auto& bulletNodes = bullet.getQuantizedNodeArray();
  if (bulletNodes.size() == 0) return;
  const auto count = static_cast<std::size_t>(bulletNodes.size() + 1) / 2;
  nodes.reserve(2 * (count / kLeafSize + 1));
  order.reserve(count);
  boxes.reserve(count);
  packedBoxes.reserve(count);
  facets.reserve(count);
  Mirror(&bulletNodes[0], 0, 1);
  LayGrid();
}

// Follows Bullet's tree from the node `at`, which sits in Bullet's depth-first order, and ends a
// branch in a leaf once it holds few triangles.
std::uint32_t TriangleTree::Mirror(const btQuantizedBvhNode* bulletNodes, int at, int depth) {
  if (depth > kMostDepth) throw std::length_error("The tree is too deep to search");
  const auto sizeOf = [&](int node) {
    return bulletNodes[node].isLeafNode() ? 1 : bulletNodes[node].getEscapeIndex();
  };
  const auto index = static_cast<std::uint32_t>(nodes.size());
  nodes.emplace_back();
  if ((sizeOf(at) + 1) / 2 > static_cast<int>(kLeafSize)) {
    Mirror(bulletNodes, at + 1, depth + 1);
    const std::uint32_t second = Mirror(bulletNodes, at + 1 + sizeOf(at + 1), depth + 1);
    const Node &a = nodes[index + 1], &b = nodes[second];
    nodes[index] = {a.extent.Joined(b.extent), Joined(a.packed, b.packed), second, 0};
    return index;
  }

  const auto first = static_cast<std::uint32_t>(order.size());
  for (int i = at; i < at + sizeOf(at); ++i) {
    const btQuantizedBvhNode& source = bulletNodes[i];
    if (!source.isLeafNode()) continue;
    const auto triangle = static_cast<std::uint32_t>(source.getTriangleIndex());
    const auto corners = Corners(triangle);
    order.push_back(triangle);
    facets.push_back(FacetOf(corners));
    boxes.push_back(
        BoxOf({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])}));
    const auto &low = source.m_quantizedAabbMin, &high = source.m_quantizedAabbMax;
    packedBoxes.push_back({low[0], low[1], low[2], high[0], high[1], high[2]});
  }
  Node& leaf = nodes[index];
  leaf = {boxes[first], packedBoxes[first], first,
          static_cast<std::uint32_t>(order.size()) - first};
  for (std::uint32_t i = first + 1; i < first + leaf.count; ++i) {
    leaf.extent = leaf.extent.Joined(boxes[i]);
    leaf.packed = Joined(leaf.packed, packedBoxes[i]);
  }
  return index;
}

// Rounded outward as Bullet rounds a box that it searches for.
TriangleTree::Packed TriangleTree::Pack(const Extent& box) const {
  Packed packed;
  bullet.quantizeWithClamp(&packed[0], ToBullet(box.min), 0);
  bullet.quantizeWithClamp(&packed[3], ToBullet(box.max), 1);
  return packed;
}

TriangleTree::Packed TriangleTree::Joined(const Packed& a, const Packed& b) {
  return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::min(a[2], b[2]),
          std::max(a[3], b[3]), std::max(a[4], b[4]), std::max(a[5], b[5])};
}

bool TriangleTree::Overlap(const Packed& a, const Packed& b) {
  return a[0] <= b[3] && a[3] >= b[0] && a[1] <= b[4] && a[4] >= b[1] && a[2] <= b[5] &&
         a[5] >= b[2];
}

// A segment, the box around it, and for a long one what the test against a box's slabs needs.
struct TriangleTree::Probe {
  Probe(const btVector3& from, const btVector3& to)
      : from(from),
        to(to),
        start(FromBullet(from)),
        box(Extent::Between(FromBullet(from), FromBullet(to))),
        isLong(from.distance2(to) > kLongRay * kLongRay) {
    if (isLong)
      inverse = {Inverse(to.x() - from.x()), Inverse(to.y() - from.y()),
                 Inverse(to.z() - from.z())};
  }

  btVector3 from, to;
  Vec3 start, inverse = kZero;
  Extent box;
  bool isLong;
};

struct TriangleTree::Nearest {
  float Reach() const { return hit ? hit->fraction : 1; }

  std::optional<TriangleHit> hit;
  // In the leaves, which Bullet tries in order.
  std::uint32_t place = 0;
};

// A long ray is held to the part of each box that it crosses before the nearest hit so far. For
// most rays, short beside the boxes, the box around the ray shuts out nearly as much at a
// fraction of the cost.
bool TriangleTree::Reaches(const Extent& box, const Probe& probe, float reach) {
  if (!box.Overlaps(probe.box)) return false;
  if (!probe.isLong) return true;
  const Vec3 toMin = (box.min - probe.start) * probe.inverse,
             toMax = (box.max - probe.start) * probe.inverse;
  const Vec3 enters = glm::min(toMin, toMax), leaves = glm::max(toMin, toMax);
  return std::max({enters.x, enters.y, enters.z, 0.0f}) <=
         std::min({leaves.x, leaves.y, leaves.z, reach});
}

std::optional<TriangleHit> TriangleTree::CastRay(const btVector3& from, const btVector3& to) const {
  const Probe probe(from, to);
  if (nodes.empty() || !nodes.front().extent.Overlaps(probe.box)) return {};
  Nearest nearest;
  const Cells cells = CellsUnder(probe.box);
  const int count =
      (cells.lastColumn - cells.firstColumn + 1) * (cells.lastRow - cells.firstRow + 1);
  if (!cellStarts.empty() && count <= kMostCellsOfARay) {
    SearchGrid(probe, cells, nearest);
  } else {
    SearchTree(probe, nearest);
  }
  return nearest.hit;
}

template <class Visit>
void TriangleTree::ForEachCell(const Cells& cells, const Visit& visit) const {
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
    for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
      visit(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
            static_cast<std::size_t>(column));
    }
  }
}

// Of two triangles listed in two of the cells, the nearer is kept either way.
void TriangleTree::SearchGrid(const Probe& probe, const Cells& cells, Nearest& nearest) const {
  ForEachCell(cells, [&](std::size_t cell) {
    for (std::uint32_t i = cellStarts[cell]; i < cellStarts[cell + 1]; ++i) {
      if (boxes[listed[i]].Overlaps(probe.box)) Cross(listed[i], probe, nearest);
    }
  });
}

// In the order of the nodes, as Bullet's walk goes.
void TriangleTree::SearchTree(const Probe& probe, Nearest& nearest) const {
  std::array<std::uint32_t, kMostDepth> pending;
  int waiting = 0;
  std::uint32_t at = 0;
  while (true) {
    const Node& node = nodes[at];
    if (Reaches(node.extent, probe, nearest.Reach())) {
      if (node.count == 0) {
        pending[waiting++] = node.first;
        ++at;
        continue;
      }
      for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
        if (boxes[i].Overlaps(probe.box)) Cross(i, probe, nearest);
      }
    }
    if (waiting == 0) return;
    at = pending[--waiting];
  }
}

// Fine enough that a cell holds few triangles, but never more cells than these.
void TriangleTree::LayGrid() {
  const Extent& all = nodes.front().extent;
  const Vec3 size = all.max - all.min;
  float footprint = 0;
  for (const Extent& box : boxes) {
    footprint += std::max(box.max.x - box.min.x, box.max.z - box.min.z);
  }
  footprint /= static_cast<float>(boxes.size());
  const float cellSize = std::max({footprint, kLeastCell, std::sqrt(size.x * size.z / kMostCells),
                                   (size.x + size.z) / kMostCells});
  // A mesh out of all bounds is searched in the tree alone.
  if (!std::isfinite(cellSize) || !std::isfinite(size.x + size.z)) return;
  perCell = 1 / cellSize;
  columns = static_cast<int>(size.x * perCell) + 1;
  rows = static_cast<int>(size.z * perCell) + 1;

  // Counted first, then each list filled in the order of the places.
  cellStarts.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows) + 1, 0);
  for (const Extent& box : boxes) {
    ForEachCell(CellsUnder(box), [&](std::size_t cell) { ++cellStarts[cell + 1]; });
  }
  std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
  listed.resize(cellStarts.back());
  std::vector<std::uint32_t> filled(cellStarts.begin(), cellStarts.end() - 1);
  for (std::uint32_t place = 0; place < boxes.size(); ++place) {
    ForEachCell(CellsUnder(boxes[place]),
                [&](std::size_t cell) { listed[filled[cell]++] = place; });
  }
}

// Clamped to the grid: a box that reaches out of it lies over the cells at its edge.
TriangleTree::Cells TriangleTree::CellsUnder(const Extent& box) const {
  if (cellStarts.empty()) return {};
  const Vec3 origin = nodes.front().extent.min;
  const auto cellOf = [&](float at, float from, int count) {
    return static_cast<int>(std::clamp((at - from) * perCell, 0.0f, static_cast<float>(count - 1)));
  };
  return {cellOf(box.min.x, origin.x, columns), cellOf(box.max.x, origin.x, columns),
          cellOf(box.min.z, origin.z, rows), cellOf(box.max.z, origin.z, rows)};
}

std::array<btVector3, 3> TriangleTree::Corners(std::uint32_t triangle) const {
  const std::uint32_t* corner = &mesh.indices[3 * static_cast<std::size_t>(triangle)];
  return {ToBullet(mesh.vertices[corner[0]]), ToBullet(mesh.vertices[corner[1]]),
          ToBullet(mesh.vertices[corner[2]])};
}

// In the same steps as Bullet takes for each ray.
TriangleTree::Facet TriangleTree::FacetOf(const std::array<btVector3, 3>& corners) {
  const auto& [a, b, c] = corners;
  Facet facet{corners, (b - a).cross(c - a)};
  facet.plane = a.dot(facet.normal);
  facet.tolerance = facet.normal.length2() * btScalar(-0.0001);
  facet.unitNormal = facet.normal;
  // A triangle of no area is never met, and would have no direction.
  if (facet.normal.length2() > 0) facet.unitNormal.normalize();
  return facet;
}

// Bullet's test, in its own arithmetic: the segment must cross the triangle's plane, and where it
// does must lie inside every edge, give or take a ten-thousandth of the triangle's size. Bullet
// keeps a hit only if it is nearer than the one before; of two at the same distance, the first
// in its order.
void TriangleTree::Cross(std::uint32_t place, const Probe& probe, Nearest& nearest) const {
  const Facet& facet = facets[place];
  const btVector3 &from = probe.from, &to = probe.to;
  const btScalar above = facet.normal.dot(from) - facet.plane;
  const btScalar beyond = facet.normal.dot(to) - facet.plane;
  if (above * beyond >= 0) return;

  const btScalar fraction = above / (above - beyond);
  const bool isNearer = fraction < nearest.Reach() ||
                        (nearest.hit && fraction == nearest.hit->fraction && place < nearest.place);
  if (!isNearer) return;
  btVector3 point;
  point.setInterpolate3(from, to, fraction);
  const auto& [a, b, c] = facet.corners;
  const btVector3 toA = a - point, toB = b - point, toC = c - point;
  if (toA.cross(toB).dot(facet.normal) < facet.tolerance ||
      toB.cross(toC).dot(facet.normal) < facet.tolerance ||
      toC.cross(toA).dot(facet.normal) < facet.tolerance) {
    return;
  }
  nearest = {TriangleHit{fraction, static_cast<int>(order[place]),
                         above <= 0 ? -facet.unitNormal : facet.unitNormal},
             place};
}

}  // namespace Ostrel::physics
