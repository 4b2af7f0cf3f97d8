/*
 * Casts rays from the car's pointToHit to find walls; UpdateDistanceCheckBound must run before
 * either side is asked, since the reach starts at 0.
 */
#include "race/car/bound_checker.h"

#include "engine/physics/physics.h"
#include "race/car/apply_gravity.h"
#include "race/car/car_base.h"

namespace Ostrel {

void BoundChecker::Init(CarBase& car) { carBase = car; }

void BoundChecker::UpdateDistanceCheckBound() {
  const bool isAtWall = carBase->boundState != CarBase::BoundState::None;
  // At the default distance of 2, a car already at a wall probes to 2.5.
  newDistanceToBound = distanceToBound + (isAtWall ? 0.5f : 0);
}

bool BoundChecker::AnyHits(const std::vector<Ref<Object>>& directions) const {
  const Vec3 from = carBase->applyGravity->pointToHit->Position();
  return std::ranges::any_of(directions, [&](const Ref<Object>& direction) {
    return Physics::CastRay(from, direction->Right(), newDistanceToBound, maskBound).has_value();
  });
}

}  // namespace Ostrel
