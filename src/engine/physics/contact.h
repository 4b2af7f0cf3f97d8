#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Ostrel {

class Collider;
class Object;

struct ContactPoint {
  Vec3 position;
  // Points away from the other collider.
  Vec3 normal;
};

// Two colliders have begun to touch, as one of them sees it. Good only during the call.
struct Collision {
  Collider& own;
  Collider& collider;
  // The object of the other collider's body, or its own object when it has no body.
  Object& object;
  std::span<const ContactPoint> points;
  // What it took to hold the two apart in this step, as given to `own`.
  Vec3 impulse;
};

// Where a ray or a swept box first met a collider.
struct CastHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

}  // namespace Ostrel
