/*
 * Switches the boosters on and off, and turns contacts into knocks, wrecks and the finish. A
 * booster's flag is set together with its countdown, which OnPhysicsFrame advances and which
 * switches the booster off when it runs out. A knock is only stored in `impactForce`, for Push to
 * spend over the next steps. Crossing the line hands the car to CarMoveToEndPoint, which drives it
 * without the throttle until its countdown stops it.
 */
#include "engine/core/random.h"
#include "engine/scene/pools.h"
#include "engine/tween/tweens.h"
#include "data/keys.h"
#include "race/car/apply_gravity.h"
#include "race/car/car_audio.h"
#include "race/car/car_base.h"
#include "race/flow/game_play.h"
#include "race/track/end.h"
#include "race/track/map.h"

namespace Ostrel {
namespace {

constexpr float kEarliestStartNitro = 1;
constexpr float kLatestStartNitro = 3;
constexpr float kLoudImpulse = 200;
// How long a car keeps its speed after the line.
constexpr float kFullSpeedRunOut = 0.7f;

// Destroys the effect of the model fitted before, but not when the same object is handed in again.
void Replace(Ref<Object>& held, Object& next) {
  if (held && held.Get() != &next) held->Destroy();
  held = next;
}

}  // namespace

// Calling it with true while nitro is on starts the time over instead of adding to it.
void CarBase::SetNitro(bool value) {
  isNitro = value;
  if (isNitro) {
    slowUpdateTimeActiveNitro.ResetTime();
  } else {
    slowUpdateTimeActiveNitro.Cancel();
  }
  // Empty until a model has been fitted.
  if (objNitroEffect) objNitroEffect->SetActive(isNitro);
}

void CarBase::DelaySetStartNitro(bool isMaxTime) {
  const float delay =
      isMaxTime ? kLatestStartNitro : Random::Game().Range(kEarliestStartNitro, kLatestStartNitro);
  // A second call replaces the first, so that only one start nitro is ever pending.
  startNitro.Kill();
  startNitro = Tweens::DelayedCall(*this, delay, [this] { SetNitro(true); });
}

void CarBase::SetSlowDown(bool value) {
  isSlowDown = value;
  if (isSlowDown) slowUpdateTimeActiveSlowDown.ResetTime();
}

void CarBase::SetShield(bool value, float time) {
  isShield = value;
  if (isShield) slowUpdateTimeActiveShield.ResetTime(time == 0 ? timeActiveShield : time);
  // The body's trap collider is off just while the shield is on, so change `isShield` only through
  // here.
  bodyTrapCollider->SetActive(!isShield);
  objShield->SetActive(isShield);
}

void CarBase::SetupNitroEffectObject(Object& effect) {
  Replace(objNitroEffect, effect);
  effect.SetActive(false);
}

void CarBase::SetupSmokeEffectObject(Object& effect) { Replace(smokeEffect, effect); }

void CarBase::SpawnHitToWall(Vec3 position) {
  Pools::Spawn(PoolKeys::hit_wall, hitToWallTemplate, position);
}

void CarBase::OnContactStarted(const Collision& collision) {
  if (carState != CarState::Start && collision.object.tag == Tagkeys::Car) BounceOffCar(collision);
  if (IsPlaying() && collision.collider.HasTag(Tagkeys::Trap)) {
    OnHitByTrap();
    if (!collision.points.empty()) SpawnHitToWall(collision.points.front().position);
  }
}

void CarBase::BounceOffCar(const Collision& collision) {
  if (!collision.points.empty()) {
    SpawnHitToWall(collision.points.back().position);
    OnShakeByCollision();
  }
  Vec3 away = kZero;
  for (const ContactPoint& point : collision.points) away += point.normal;
  // An impulse of 1000 is cut to the default limit of 800. The result replaces what was left of an
  // earlier knock, so knocks don't pile up.
  const float impulse =
      std::min(glm::length(collision.impulse), static_cast<float>(maxImpulseForce));
  impactForce = Normalized(away) * impulse;
  if (impulse > kLoudImpulse) carAudio->PlayAudio_CarCrash();
}

void CarBase::OnWallSensor() {
  if (IsPlaying()) OnHitByTrap();
}

void CarBase::OnZoneEntered(Collider& zone) {
  // The state has changed by the time a finished car meets the zone again, so it isn't added to
  // the finish twice.
  if (IsPlaying() && zone.HasTag(Tagkeys::EndPoint)) CrossFinish();
}

void CarBase::CrossFinish() {
  // A car given up for lost is still Moving, and may yet cross the line before it is fetched back.
  revival.Stop();
  Ostrel::End& finish = *gamePlay->map->end;
  // Must be set before the change of state below, which starts this countdown.
  timeSlowUpdateMoveToEnd.maxTime = finish.GetTimeMoveToEnd();
  endPosition = GetObject().Position() + applyTarget->GetForward() * distanceMoveToEnd;
  finish.AddCar(*this);
  ChangeCarState(CarState::MoveToEndPoint);
}

void CarBase::CarMoveToEndPoint() {
  EaseSteering();
  Vec3 heading = Normalized(endPosition - rb->Position());
  // Past the line the player's steering no longer moves the car, while the others can still spread
  // sideways.
  if (!IsPlayer() && std::abs(smoothHorizontalValue) > kSteeringDeadZone) {
    heading += applyTarget->GetObject().Right() * smoothHorizontalValue * distanceTeeringDelta;
  }
  rb->MoveRotation(Blend(rb->Rotation(), LookRotation(heading), smoothRotation * Time::kStep));
  LevelBodyPivot();

  if (timeAcceptSlowDownAfterEnd >= kFullSpeedRunOut) {
    // Each step takes the same share of what is left, so about 37% of the speed remains after one
    // second of slowing.
    speedMoveToEndValue = Lerp(speedMoveToEndValue, 0.0f, Time::kStep);
  }
  rb->SetVelocity(heading * forceMovement * speedMoveToEndValue * Time::kStep);
  rb->AddForce(applyGravity->GetGravity() * forceGravity * speed, ForceKind::Acceleration);
  // A throttle of 1 straightens the body at the full rate, whatever the pedal does.
  RotateLocalBodyY(RotateBodyType::None, 0, 1);
  DampMotion();
  carAudio->UpdateVolume(speedMoveToEndValue);
}

}  // namespace Ostrel
