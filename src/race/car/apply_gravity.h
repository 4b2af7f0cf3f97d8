#pragma once

#include <optional>

#include "engine/physics/contact.h"
#include "engine/scene/object.h"
#include "framework/timers/time_slow_update.h"

namespace Ostrel {

class CarBase;

// Gravity that follows the road's surface, through banks and loops. It also turns the car's road
// frame to that surface, knows when the car is in the air, and gives up a car that is lost.
class ApplyGravity : public Component {
 public:
  enum class ShakeType { none, shakeType_1, shakeType_2, shakeType_3, shakeType_4, shakeType_5 };

  void Init(CarBase& car);
  // First thing in the car's physics step.
  void OnPhysicsStep();

  // Toward the road last seen, and stronger the longer the car has been in the air.
  Vec3 GetGravity() const { return Normalized(gravity) * gravityMultiply * acceleration; }
  float GetAcceleration() const { return acceleration; }
  void SetGravity(Vec3 value) { gravity = value; }
  void SetGravityDirection(Vec3 value) { gravityDirection = value; }
  void ResetIsFly() { isFly = false; }

  void OnCreate() override;

  // Every ray starts here.
  Ref<Object> pointToHit;
  LayerMask ground = 0;
  LayerMask layerCheckFly = 0;
  float gravityMultiply = 0.01f;
  float gravityScale = 9.81f;
  float distanceRaycast = 1;
  float distanceCheckTimeOut = 50;
  float distanceRaycastShake = 3;
  float accelerationSpeed = 1;
  float maxGravity = 15;
  float activeShake = 0.5f;
  float carFlyTimeOut = 2;
  float distanceToApplyTargetCheckTimeOut = 7;

  bool isFly = false;
  // How hard the last long fall was.
  ShakeType shakeType = ShakeType::none;
  // The car is back within `distanceRaycastShake` of the road.
  Signal<> OnFlyToGround;

 private:
  void WatchForLanding(bool isNearGround);
  void OrientRoadFrame(const std::optional<CastHit>& surface);
  void Ground(const CastHit& surface);
  void Fly();
  void ActiveShake();
  void CarFlyTimeOut();

  Ref<CarBase> carBase;
  Vec3 gravityDirection = kDown;
  Vec3 gravity = kZero;
  float acceleration = 0;
  bool activeCoolDownShake = false;
  TimeSlowUpdate slowUpdate_ActiveShake;
  TimeSlowUpdate slowUpdate_CarFlyTimeOut;
};

}  // namespace Ostrel
