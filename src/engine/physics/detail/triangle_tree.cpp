#include "engine/physics/detail/triangle_tree.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Ostrel::physics {
namespace {

constexpr std::uint32_t kLeafSize = 4;
// Bullet lets a ray pass up to a ten-thousandth of a triangle's size outside its edges; the boxes
// allow ten times that, and a millimetre for a triangle seen edge on.
constexpr float kReachOutside = 1e-3f;
constexpr float kLeastReach = 1e-3f;
// Longer than this, a ray is tested against the slabs of each box it meets.
constexpr float kLongRay = 8;
// Stands in for a direction that is nil along an axis, so that its inverse stays finite.
constexpr float kFlat = 1e-30f;
// Deeper than a tree of four billion triangles halved each time.
constexpr int kMostDepth = 64;

Extent BoxOf(const std::array<Vec3, 3>& corners) {
  Extent box{glm::min(corners[0], glm::min(corners[1], corners[2])),
             glm::max(corners[0], glm::max(corners[1], corners[2]))};
  const Vec3 size = box.max - box.min;
  return box.Grown(kLeastReach + kReachOutside * std::max({size.x, size.y, size.z}));
}

float Inverse(float along) { return 1 / (std::abs(along) < kFlat ? kFlat : along); }

}  // namespace

TriangleTree::TriangleTree(const CollisionMesh& mesh) : mesh(mesh) {
  const auto count = static_cast<std::uint32_t>(mesh.indices.size() / 3);
  std::vector<Extent> boxesByIndex(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t* corner = &mesh.indices[3 * i];
    boxesByIndex[i] =
        BoxOf({mesh.vertices[corner[0]], mesh.vertices[corner[1]], mesh.vertices[corner[2]]});
  }
  order.resize(count);
  std::iota(order.begin(), order.end(), 0);
  nodes.reserve(2 * (count / kLeafSize + 1));
  if (count > 0) Build(0, count, boxesByIndex);
  boxes.reserve(count);
  for (const std::uint32_t triangle : order) boxes.push_back(boxesByIndex[triangle]);
}

// Halves the triangles at the middle one along the axis that their centers spread widest on.
std::uint32_t TriangleTree::Build(std::uint32_t first, std::uint32_t last,
                                  const std::vector<Extent>& byIndex) {
  const auto index = static_cast<std::uint32_t>(nodes.size());
  Extent extent = byIndex[order[first]], centers{extent.min + extent.max, extent.min + extent.max};
  for (std::uint32_t i = first + 1; i < last; ++i) {
    const Extent& box = byIndex[order[i]];
    extent = extent.Joined(box);
    centers = centers.Joined({box.min + box.max, box.min + box.max});
  }
  nodes.push_back({extent, first, last - first});
  if (last - first <= kLeafSize) return index;

  const Vec3 spread = centers.max - centers.min;
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
  const std::uint32_t middle = first + (last - first) / 2;
  std::nth_element(order.begin() + first, order.begin() + middle, order.begin() + last,
                   [&](std::uint32_t a, std::uint32_t b) {
                     return byIndex[a].min[axis] + byIndex[a].max[axis] <
                            byIndex[b].min[axis] + byIndex[b].max[axis];
                   });
  nodes[index].count = 0;
  Build(first, middle, byIndex);
  const std::uint32_t second = Build(middle, last, byIndex);
  nodes[index].first = second;
  return index;
}

// A segment, the box around it, and for a long one what the test against a box's slabs needs.
struct TriangleTree::Probe {
  Probe(const btVector3& from, const btVector3& to)
      : start(FromBullet(from)),
        inverse(Inverse(to.x() - from.x()), Inverse(to.y() - from.y()), Inverse(to.z() - from.z())),
        box(Extent::Between(FromBullet(from), FromBullet(to))),
        isLong(from.distance2(to) > kLongRay * kLongRay) {}

  Vec3 start, inverse;
  Extent box;
  bool isLong;
};

// Most rays are short beside the boxes, and the box around one shuts out nearly as much as the
// ray itself at a fraction of the cost. A long ray is held to the part of each box it crosses
// before the nearest hit so far.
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
  std::optional<TriangleHit> nearest;
  if (nodes.empty()) return nearest;
  const Probe probe(from, to);
  // In the order of the nodes, as Bullet's walk goes.
  std::array<std::uint32_t, kMostDepth> pending;
  int waiting = 0;
  std::uint32_t at = 0;
  while (true) {
    const Node& node = nodes[at];
    if (Reaches(node.extent, probe, nearest ? nearest->fraction : 1)) {
      if (node.count == 0) {
        pending[waiting++] = node.first;
        ++at;
        continue;
      }
      for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
        if (boxes[i].Overlaps(probe.box)) Cross(order[i], from, to, nearest);
      }
    }
    if (waiting == 0) return nearest;
    at = pending[--waiting];
  }
}

// Bullet's test, in its own arithmetic: the segment must cross the triangle's plane, and where it
// does must lie inside every edge, give or take a ten-thousandth of the triangle's size. A hit
// counts only if it is nearer than the one before.
void TriangleTree::Cross(std::uint32_t triangle, const btVector3& from, const btVector3& to,
                         std::optional<TriangleHit>& nearest) const {
  const std::uint32_t* corner = &mesh.indices[3 * static_cast<std::size_t>(triangle)];
  const btVector3 a = ToBullet(mesh.vertices[corner[0]]), b = ToBullet(mesh.vertices[corner[1]]),
                  c = ToBullet(mesh.vertices[corner[2]]);
  btVector3 normal = (b - a).cross(c - a);
  const btScalar plane = a.dot(normal);
  const btScalar above = normal.dot(from) - plane, beyond = normal.dot(to) - plane;
  if (above * beyond >= 0) return;

  const btScalar fraction = above / (above - beyond);
  if (!(fraction < (nearest ? nearest->fraction : 1))) return;
  const btScalar tolerance = normal.length2() * btScalar(-0.0001);
  btVector3 point;
  point.setInterpolate3(from, to, fraction);
  const btVector3 toA = a - point, toB = b - point, toC = c - point;
  if (toA.cross(toB).dot(normal) < tolerance || toB.cross(toC).dot(normal) < tolerance ||
      toC.cross(toA).dot(normal) < tolerance) {
    return;
  }
  normal.normalize();
  nearest = {fraction, static_cast<int>(triangle), above <= 0 ? -normal : normal};
}

}  // namespace Ostrel::physics
