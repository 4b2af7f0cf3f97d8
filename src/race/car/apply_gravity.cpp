/*
 * Works out at each physics step which way the car is pulled and whether it is on the road. Three
 * rays leave `pointToHit`: the first bends `gravityDirection` to the road's normal, the second
 * serves the landing watch and the road frame, and the third chooses between Ground and Fly. Those
 * two set `acceleration`, which strengthens GetGravity and from which ActiveShake takes the shake
 * level. Init must have supplied the car before the first step.
 */
#include "race/car/apply_gravity.h"

#include "engine/physics/physics.h"
#include "race/car/car_base.h"

namespace Ostrel {
namespace {

constexpr int kSoftestShakeAcceleration = 10;
constexpr int kShakeLevels = 5;
constexpr float kLostCarRevivalDelay = 1;

}  // namespace

void ApplyGravity::OnCreate() {
  slowUpdate_CarFlyTimeOut = {carFlyTimeOut, carFlyTimeOut, {*this, &ApplyGravity::CarFlyTimeOut}};
  slowUpdate_ActiveShake = {activeShake, activeShake, {*this, &ApplyGravity::ActiveShake}};
}

void ApplyGravity::Init(CarBase& car) { carBase = car; }

void ApplyGravity::OnPhysicsStep() {
  const Vec3 from = pointToHit->Position();
  slowUpdate_CarFlyTimeOut.Update(Time::kStep, Time::kStep);
  slowUpdate_ActiveShake.Update(Time::kStep, Time::kStep);

  // Cast along the direction found last, so each hit aims the next ray around a loop. Without a
  // hit the old direction stands.
  if (const auto road = Physics::CastRay(from, gravityDirection, distanceRaycast, ground)) {
    gravityDirection = -Normalized(road->normal);
  }
  gravity = gravityDirection * gravityScale;

  // One ray answers both how near the road is and which way it lies.
  const float orientationReach = 2 * distanceRaycast;
  // By default the ray is max(3, 2) = 3 long: road at 2.5 counts as near for landing but is too
  // far to turn the frame.
  const auto below = Physics::CastRay(
      from, gravityDirection, std::max(distanceRaycastShake, orientationReach), layerCheckFly);
  WatchForLanding(below && below->distance <= distanceRaycastShake);
  OrientRoadFrame(below && below->distance <= orientationReach ? below : std::nullopt);

  // Read after OrientRoadFrame, so this ray follows the frame as that call left it.
  const Vec3 down = -carBase->applyTarget->GetUp();
  if (const auto surface = Physics::CastRay(from, down, distanceRaycast, layerCheckFly)) {
    Ground(*surface);
  } else {
    Fly();
  }
}

void ApplyGravity::WatchForLanding(bool isNearGround) {
  if (isNearGround) {
    // The flag still holds the last step's state here, so the signal goes out once for each return
    // to the road.
    if (activeCoolDownShake) OnFlyToGround.Dispatch();
  } else {
    if (!activeCoolDownShake) slowUpdate_ActiveShake.ResetTime();
    ActiveShake();
  }
  activeCoolDownShake = !isNearGround;
}

void ApplyGravity::OrientRoadFrame(const std::optional<CastHit>& surface) {
  const Object& onSpline = carBase->applyTarget->GetObject();
  if (!surface) return carBase->RotateApplyTarget(onSpline.Rotation());
  // Flattened onto the surface, the spline's forward keeps the frame pointing along the road while
  // it tilts with a bank.
  const Vec3 forward = Normalized(ProjectOnPlane(onSpline.Forward(), surface->normal));
  carBase->RotateApplyTarget(LookRotation(forward, surface->normal));
}

void ApplyGravity::Ground(const CastHit& surface) {
  if (isFly) carBase->SpawnHitToWall(surface.point);
  isFly = false;
  acceleration = 1;
  slowUpdate_CarFlyTimeOut.Cancel();
  OrientRoadFrame(surface);
}

void ApplyGravity::Fly() {
  if (!isFly) slowUpdate_CarFlyTimeOut.ResetTime();
  isFly = true;
  acceleration += accelerationSpeed * Time::kStep;
  OrientRoadFrame({});
}

// A level is taken as the acceleration passes exactly through it, which it does only while
// `accelerationSpeed` times the step divides 1 evenly.
void ApplyGravity::ActiveShake() {
  acceleration = std::min(acceleration, maxGravity);
  // Accelerations 10 to 14 map to shakeType_1 to shakeType_5: at 12 the level is 2, and 2 + 1 is
  // shakeType_3.
  for (int level = 0; level < kShakeLevels; ++level) {
    if (acceleration == static_cast<float>(kSoftestShakeAcceleration + level)) {
      shakeType = static_cast<ShakeType>(level + 1);
    }
  }
}

void ApplyGravity::CarFlyTimeOut() {
  if (carBase->HasFinished()) return;
  const Vec3 position = GetObject().Position();
  const float strayed = glm::distance(position, carBase->applyTarget->GetPosition());
  // Even with road below it, the car may yet drift past that road and fall for ever.
  if (strayed < distanceToApplyTargetCheckTimeOut ||
      Physics::CastRay(position, gravityDirection, distanceCheckTimeOut, layerCheckFly)) {
    slowUpdate_CarFlyTimeOut.ResetTime();
  } else {
    carBase->OnDiedDelayRevival(kLostCarRevivalDelay);
  }
}

}  // namespace Ostrel
