#pragma once

#include <array>
#include <memory>
#include <optional>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include "engine/physics/detail/shape.h"

namespace Ostrel::physics {

// Two shapes have begun to touch. Normals and the impulse are as `first` feels them.
struct Touch {
  Ref<Collider> first, second;
  bool isZone = false;
  // Sorts the touches of one step by which came about sooner.
  float order = 0;
  std::array<ContactPoint, MANIFOLD_CACHE_SIZE> points;
  size_t pointCount = 0;
  Vec3 impulse = kZero;
};

// Two shapes whose extents overlap, and what is known of them from one step to the next.
// The first is carried by a body and is never a mesh.
class Pair {
 public:
  Pair(btCollisionDispatcher& dispatcher, Shape& first, Shape& second);

  std::pair<std::uint64_t, std::uint64_t> Key() const { return {first->id, second->id}; }
  bool Involves(const Shape& shape) const { return first == &shape || second == &shape; }
  bool IsZone() const { return first->isTrigger || second->isTrigger; }
  btRigidBody& SecondBody() { return second->Body(); }

  // Before solving: the contacts of two solid shapes, or null when they have none.
  btPersistentManifold* FindContacts(float step);
  // After the bodies have moved: the touch, if it began in this step.
  std::optional<Touch> Conclude();

  // A pair that has only just parted is kept, so that a rattle does not count as many touches.
  bool IsSpent() const { return !isNear && !IsTouching(); }

  bool isNear = true;

 private:
  static constexpr int kStepsToPart = 12;

  // Both come from the dispatcher's pools and go back there.
  struct Release {
    btCollisionDispatcher* dispatcher;
    void operator()(btCollisionAlgorithm* algorithm) const;
    void operator()(btPersistentManifold* manifold) const;
  };

  bool IsTouching() const { return stepsApart < kStepsToPart; }
  std::optional<Touch> SolidTouch() const;
  std::optional<Touch> ZoneTouch();

  Shape* first;
  Shape* second;
  std::unique_ptr<btCollisionAlgorithm, Release> algorithm;
  std::unique_ptr<btPersistentManifold, Release> sphereManifold;
  btPersistentManifold* manifold = nullptr;
  int stepsApart = kStepsToPart;
};

}  // namespace Ostrel::physics
