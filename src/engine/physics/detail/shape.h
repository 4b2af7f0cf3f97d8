#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/contact.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/triangle_tree.h"
#include "engine/physics/geometry.h"

namespace Ostrel::physics {

// A scaled mesh, with the tree that Bullet's own contacts search it by and ours for the rest.
class MeshTree {
 public:
  MeshTree(const CollisionMesh& source, Vec3 scale);
  MeshTree(const MeshTree&) = delete;
  MeshTree& operator=(const MeshTree&) = delete;

  btBvhTriangleMeshShape& Tree() { return tree; }
  const TriangleTree& Search() const { return search; }
  // At a point of a triangle, all in the mesh's space. None for a mesh without normals.
  std::optional<Vec3> SmoothNormal(int triangle, Vec3 point) const;

 private:
  CollisionMesh mesh;
  btTriangleIndexVertexArray triangles;
  btBvhTriangleMeshShape tree;
  TriangleTree search{mesh, *tree.getOptimizedBvh()};
};

// One collider as the simulation sees it.
class Shape {
 public:
  Shape(const Geometry& geometry, Vec3 scale);

  void SetGeometry(const Geometry& geometry, Vec3 scale);
  // Puts it where the geometry's center is, and updates `extent`.
  void Place(const btTransform& at);
  // Lets a shape that no body carries push what it meets, at the speed it moved in this step.
  void ShareMotion(float step);

  Extent ExtentAt(const btTransform& at);
  btCollisionShape& Form() { return *current; }
  // Null unless the shape is of that kind.
  MeshTree* AsMesh() { return std::get_if<MeshTree>(&form); }
  const btSphereShape* AsSphere() const { return std::get_if<btSphereShape>(&form); }
  // What the solver pushes against: the carrying body, or one of the shape's own that never yields.
  btRigidBody& Body() { return carrier ? *carrier : anchor; }

  std::optional<CastHit> CastRay(Vec3 from, Vec3 to);
  std::optional<CastHit> CastBox(Vec3 halfSize, Quat rotation, Vec3 from, Vec3 to);

  Extent extent;
  // Null unless it is part of a body that forces move.
  btRigidBody* carrier = nullptr;
  // Rises in the order of adding, which makes the order of contacts repeatable.
  std::uint64_t id = 0;
  int layer = 0;
  bool isTrigger = false;
  float friction = 0;
  float bounciness = 0;
  // How thick it is at its thinnest.
  float thickness = 0;
  Ref<Collider> collider;
  btTransform world = btTransform::getIdentity();
  // Its place on the carrier.
  btTransform local = btTransform::getIdentity();
  // Where it was before the last Place, and whether that was in this step.
  btTransform before = btTransform::getIdentity();
  bool hasMoved = false;

 private:
  void SetCapsule(const Geometry& geometry, Vec3 scale);
  std::optional<CastHit> CastRayOn(const MeshTree& mesh, Vec3 from, Vec3 to) const;

  std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btCapsuleShapeX,
               btCapsuleShapeZ, MeshTree>
      form;
  btCollisionShape* current = nullptr;
  btRigidBody anchor{0, nullptr, nullptr};
  // The inverse of `world`, kept for a mesh, which rays are cast into.
  btTransform toMesh = btTransform::getIdentity();
};

}  // namespace Ostrel::physics
