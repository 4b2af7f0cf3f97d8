/*
 * Rebuilds the contacts between a sphere and a mesh from nothing on each call, looking ahead over
 * the sphere's coming travel. Each triangle near the swept sphere offers at most one candidate,
 * worked out in the mesh's space. Candidates are then taken nearest first, those that are mere
 * seams beside a nearer one are dropped, and the rest go into the manifold in world space.
 */
#include "engine/physics/detail/sphere_on_mesh.h"

#include <array>

namespace Ostrel::physics {
namespace {

constexpr float kSkin = 0.02f;
// How far above the plane of a nearer contact a point must lie to be more than a seam.
constexpr float kSeamHeight = 0.01f;

struct Candidate {
  Vec3 point, normal;
  float gap = 0;
  bool isOnFace = false;
};

Vec3 NearestOnEdge(Vec3 p, Vec3 a, Vec3 b) {
  return Lerp(a, b, glm::dot(p - a, b - a) / SquaredLength(b - a));
}

// Gathers the point nearest the sphere from each triangle within its reach.
struct Gatherer : btTriangleCallback {
  Gatherer(Vec3 center, float radius, float reach) : center(center), radius(radius), reach(reach) {}

  void processTriangle(btVector3* triangle, int, int) override {
    const std::array corners{FromBullet(triangle[0]), FromBullet(triangle[1]),
                             FromBullet(triangle[2])};
    const Vec3 face = Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    const float height = glm::dot(center - corners[0], face);
    if (face == kZero || std::abs(height) > radius + reach) return;

    Candidate nearest{center - face * height, height < 0 ? -face : face, std::abs(height), true};
    for (size_t i = 0; i < 3; ++i) {
      const Vec3 a = corners[i], b = corners[(i + 1) % 3];
      if (glm::dot(glm::cross(b - a, center - a), face) >= 0) continue;
      const Vec3 point = NearestOnEdge(center, a, b);
      const float distance = glm::distance(center, point);
      // The first edge that the center lies outside of replaces the face point, though farther
      // off; later ones must be nearer. A distance of zero is passed over, as it gives no
      // direction.
      if (distance > 0 && (nearest.isOnFace || distance < nearest.gap)) {
        nearest = {point, (center - point) / distance, distance, false};
      }
    }
    // From here the gap is measured from the sphere's surface: radius 0.5 and distance 0.45 give
    // -0.05. Only faces are kept beyond the skin, out to this step's travel.
    nearest.gap -= radius;
    if (nearest.gap < (nearest.isOnFace ? reach : kSkin)) Keep(nearest);
  }

  void Keep(const Candidate& candidate) {
    if (count < found.size()) {
      found[count++] = candidate;
    } else if (auto farthest = std::ranges::max_element(found, {}, &Candidate::gap);
               candidate.gap < farthest->gap) {
      *farthest = candidate;
    }
  }

  Vec3 center;
  float radius, reach;
  std::array<Candidate, 16> found;
  size_t count = 0;
};

// On a flat floor, a point on the next triangle's edge has height 0 over the nearer contact's
// plane and is hidden; the edge of a step 0.2 higher is kept.
bool IsHiddenBy(const Candidate& nearer, const Candidate& candidate) {
  return glm::dot(candidate.point - nearer.point, nearer.normal) < kSeamHeight;
}

}  // namespace

void CollideSphereWithMesh(Shape& sphere, Shape& mesh, Vec3 travel,
                           btPersistentManifold& manifold) {
  const float radius = sphere.AsSphere()->getRadius();
  const Vec3 center = FromBullet(mesh.world.invXform(sphere.world.getOrigin()));
  // A row vector times the basis undoes the mesh's rotation; a direction needs no shift.
  const Vec3 localTravel = FromBullet(ToBullet(travel) * mesh.world.getBasis());
  const Extent swept = Extent{center, center}.Grown(radius + kSkin).Swept(localTravel);
  Gatherer gatherer(center, radius, kSkin + glm::length(travel));
  const TriangleTree& triangles = mesh.AsMesh()->Search();
  triangles.ForEachNear(swept, [&](std::uint32_t triangle) {
    std::array corners = triangles.Corners(triangle);
    gatherer.processTriangle(corners.data(), 0, static_cast<int>(triangle));
  });

  const auto found = std::span(gatherer.found).first(gatherer.count);
  std::ranges::sort(found, {}, &Candidate::gap);
  manifold.clearManifold();
  for (auto it = found.begin(); it != found.end(); ++it) {
    if (manifold.getNumContacts() == MANIFOLD_CACHE_SIZE) break;
    const auto hides = [&](const Candidate& nearer) { return IsHiddenBy(nearer, *it); };
    // Only nearer candidates are asked, which is why the sort comes first. One that was itself
    // dropped still hides others.
    if (std::any_of(found.begin(), it, hides)) continue;
    // A face not yet reached counts if this step would reach it: the solver then stops the sphere
    // on it, however fast it comes.
    if (it->gap + std::min(glm::dot(localTravel, it->normal), 0.0f) > kSkin) continue;

    const btVector3 normal = mesh.world.getBasis() * ToBullet(it->normal);
    btManifoldPoint point({0, 0, 0}, {0, 0, 0}, normal, it->gap);
    point.m_positionWorldOnA = sphere.world.getOrigin() - normal * radius;
    point.m_positionWorldOnB = mesh.world * ToBullet(it->point);
    // The `true` marks the point as predicted, since its gap may be wider than Bullet accepts for
    // an ordinary contact.
    manifold.addManifoldPoint(point, true);
  }
}

}  // namespace Ostrel::physics
