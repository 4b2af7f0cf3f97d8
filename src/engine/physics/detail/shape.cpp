/*
 * Gives a collider its Bullet form, keeps its place in the world and casts rays and boxes against
 * it. SetGeometry builds the form inside the variant and aims `current` at it; Place has to
 * follow, since `extent` and a mesh's `toMesh` are brought up to date only there. Rays against a
 * mesh go through its own triangle tree, other casts through Bullet with the anchor as the object
 * hit. ShareMotion gives that anchor the speed between the last two places.
 */
#include "engine/physics/detail/shape.h"

#include <utility>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <LinearMath/btTransformUtil.h>

namespace Ostrel::physics {
namespace {

// Bullet divides by a shape's size, so even one scaled to nothing keeps a little.
constexpr float kSmallest = 1e-3f;

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

// Normals take the products of the other two scales, as the cross product of two scaled edges
// does, so nothing is divided by a scale of zero. Under (2, 1, 1) the normal (1, 1, 0) becomes (1,
// 2, 0) before normalizing.
CollisionMesh Scaled(CollisionMesh mesh, Vec3 scale) {
  for (Vec3& vertex : mesh.vertices) vertex *= scale;
  const Vec3 normalScale(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y);
  for (Vec3& normal : mesh.normals) normal = Normalized(normal * normalScale);
  return mesh;
}

}  // namespace

// Bullet reads the vertices and indices in place, so the arrays of `mesh` must not move or be
// resized while the tree lives. The `true` asks for packed boxes, without which TriangleTree's
// constructor throws.
MeshTree::MeshTree(const CollisionMesh& source, Vec3 scale)
    : mesh(Scaled(source, scale)),
      triangles(static_cast<int>(mesh.indices.size() / 3),
                reinterpret_cast<int*>(mesh.indices.data()), 3 * sizeof(std::uint32_t),
                static_cast<int>(mesh.vertices.size()), &mesh.vertices.front().x, sizeof(Vec3)),
      tree(&triangles, true) {}

// Weighs each corner's normal by the area of the triangle that the point forms with the other two
// corners. At a corner the other two weights are zero; at the middle all three are equal.
std::optional<Vec3> MeshTree::SmoothNormal(int triangle, Vec3 point) const {
  if (mesh.normals.empty()) return {};
  const auto corners = std::span(mesh.indices).subspan(static_cast<size_t>(triangle) * 3, 3);
  Vec3 sum = kZero;
  for (size_t i = 0; i < 3; ++i) {
    const Vec3 a = mesh.vertices[corners[(i + 1) % 3]], b = mesh.vertices[corners[(i + 2) % 3]];
    sum += mesh.normals[corners[i]] * glm::length(glm::cross(a - point, b - point));
  }
  if (sum == kZero) return {};
  return glm::normalize(sum);
}

Shape::Shape(const Geometry& geometry, Vec3 scale) {
  anchor.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  SetGeometry(geometry, scale);
}

void Shape::SetGeometry(const Geometry& geometry, Vec3 scale) {
  switch (geometry.kind) {
    case Geometry::Kind::Box: {
      const Vec3 size = glm::max(glm::abs(geometry.size * scale), kSmallest);
      current = &form.emplace<btBoxShape>(ToBullet(size * 0.5f));
      thickness = std::min({size.x, size.y, size.z});
      break;
    }
    case Geometry::Kind::Sphere: {
      // A sphere can't stretch, so the largest scale wins: radius 0.5 under (1, -3, 2) gives 1.5.
      const float radius = std::max(geometry.radius * Largest(glm::abs(scale)), kSmallest);
      current = &form.emplace<btSphereShape>(radius);
      thickness = 2 * radius;
      break;
    }
    case Geometry::Kind::Capsule:
      SetCapsule(geometry, glm::abs(scale));
      break;
    case Geometry::Kind::Mesh:
      current = &form.emplace<MeshTree>(*geometry.mesh, scale).Tree();
      thickness = 0;
      break;
  }
}

void Shape::SetCapsule(const Geometry& geometry, Vec3 scale) {
  const int axis = static_cast<int>(geometry.axis);
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float radius = std::max(geometry.radius * across, kSmallest);
  // The length includes both caps, while Bullet wants only the part between their centers. Length
  // 2 and radius 0.5 under (1, 2, 1) along Y give a shaft of 4 - 1 = 3.
  const float shaft = std::max(geometry.length * scale[axis] - 2 * radius, kSmallest);
  if (geometry.axis == Geometry::Axis::X) current = &form.emplace<btCapsuleShapeX>(radius, shaft);
  if (geometry.axis == Geometry::Axis::Y) current = &form.emplace<btCapsuleShape>(radius, shaft);
  if (geometry.axis == Geometry::Axis::Z) current = &form.emplace<btCapsuleShapeZ>(radius, shaft);
  thickness = 2 * radius;
}

Extent Shape::ExtentAt(const btTransform& at) {
  btVector3 min, max;
  current->getAabb(at, min, max);
  return {FromBullet(min), FromBullet(max)};
}

void Shape::Place(const btTransform& at) {
  before = std::exchange(world, at);
  extent = ExtentAt(at);
  if (AsMesh()) toMesh = at.inverse();
}

void Shape::ShareMotion(float step) {
  btVector3 velocity(0, 0, 0), spin(0, 0, 0);
  // Without a move in this step the speed is zero, or the shape would go on pushing with an older
  // motion.
  if (hasMoved) btTransformUtil::calculateVelocity(before, world, step, velocity, spin);
  anchor.setWorldTransform(world);
  anchor.setLinearVelocity(velocity);
  anchor.setAngularVelocity(spin);
}

std::optional<CastHit> Shape::CastRay(Vec3 from, Vec3 to) {
  if (const MeshTree* mesh = AsMesh()) return CastRayOn(*mesh, from, to);
  btCollisionWorld::ClosestRayResultCallback nearest(ToBullet(from), ToBullet(to));
  const btMatrix3x3& upright = btMatrix3x3::getIdentity();
  btCollisionWorld::rayTestSingle(btTransform(upright, ToBullet(from)),
                                  btTransform(upright, ToBullet(to)), &anchor, current, world,
                                  nearest);
  if (!nearest.hasHit()) return {};
  return CastHit{collider, FromBullet(nearest.m_hitPointWorld),
                 Normalized(FromBullet(nearest.m_hitNormalWorld)),
                 nearest.m_closestHitFraction * glm::distance(from, to)};
}

// Into the mesh's space and back, in the same steps as Bullet's own ray test, which gives the
// same point to the last bit.
std::optional<CastHit> Shape::CastRayOn(const MeshTree& mesh, Vec3 from, Vec3 to) const {
  const btVector3 start = ToBullet(from), end = ToBullet(to);
  const std::optional<TriangleHit> hit = mesh.Search().CastRay(toMesh * start, toMesh * end);
  if (!hit) return {};

  btVector3 point;
  point.setInterpolate3(start, end, hit->fraction);
  Vec3 normal = Normalized(FromBullet(world.getBasis() * hit->normal));
  if (const auto smooth = mesh.SmoothNormal(hit->triangle, FromBullet(world.invXform(point)))) {
    // The smooth normal may face away from the ray's start, which the tree's face normal never
    // does, so it is turned to the same side.
    const Vec3 turned = FromBullet(world.getBasis() * ToBullet(*smooth));
    normal = glm::dot(turned, normal) < 0 ? -turned : turned;
  }
  return CastHit{collider, FromBullet(point), normal, hit->fraction * glm::distance(from, to)};
}

std::optional<CastHit> Shape::CastBox(Vec3 halfSize, Quat rotation, Vec3 from, Vec3 to) {
  const btBoxShape box(ToBullet(glm::max(halfSize, kSmallest)));
  btCollisionWorld::ClosestConvexResultCallback nearest(ToBullet(from), ToBullet(to));
  btCollisionWorld::objectQuerySingle(&box, ToBullet(from, rotation), ToBullet(to, rotation),
                                      &anchor, current, world, nearest, 0);
  if (!nearest.hasHit()) return {};
  // The distance is how far the box's center travels, not how far off the point is: a half size of
  // 0.5 sent 10 towards a wall 5 away stops at about 4.5.
  return CastHit{collider, FromBullet(nearest.m_hitPointWorld),
                 Normalized(FromBullet(nearest.m_hitNormalWorld)),
                 nearest.m_closestHitFraction * glm::distance(from, to)};
}

}  // namespace Ostrel::physics
