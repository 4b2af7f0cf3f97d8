/*
 * Carries vectors, rotations and transforms between the engine's types and Bullet's, and provides
 * an axis-aligned box that can be grown, swept, joined and tested for overlap.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

// Bullet's algebra takes no side on handedness, so values cross over as they are.
namespace Ostrel::physics {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The engine's quaternion is built with w first and Bullet's with w last, so the order changes
// here.
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// An axis-aligned box.
struct Extent {
  Vec3 min, max;

  static Extent Between(Vec3 a, Vec3 b) { return {glm::min(a, b), glm::max(a, b)}; }

  Extent Grown(float by) const { return {min - by, max + by}; }
  // Covers the box at both ends of the move and all between: 0 to 1 swept by -3 gives -3 to 1.
  Extent Swept(Vec3 by) const { return {glm::min(min, min + by), glm::max(max, max + by)}; }
  Extent Joined(const Extent& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  // Boxes that merely share a face count as overlapping.
  bool Overlaps(const Extent& other) const {
    return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x &&
           max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
  }
};

}  // namespace Ostrel::physics
