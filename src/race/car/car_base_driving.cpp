/*
 * Turns throttle and steering into one step of motion. CarMoving eases the steering, lets nitro
 * open the throttle and senses the walls; Steer then works out the sideways push in `input`, and
 * Push spends it together with `impactForce`. That order matters, as Steer needs the wall state of
 * this step. The rigid body follows the road's rotation, while the yaw from steering is put on the
 * drawn body alone, which adds a short drift as it straightens.
 */
#include "race/car/apply_gravity.h"
#include "race/car/bound_checker.h"
#include "race/car/car_audio.h"
#include "race/car/car_base.h"

namespace Ostrel {
namespace {

constexpr float kStep = Time::kStep;
constexpr float kSmokingThrottle = 0.1f;
// The share of a knock that is lost in each step.
constexpr float kImpactDecay = 0.1f;
// How fast the car takes on the road's pitch, yaw and roll.
constexpr Vec3 kTurnRates{30, 7, 7};

// The yaw of the drawn body, in degrees.
constexpr float kYawSpeed = 100;
constexpr float kMaxYaw = 12;
// Straightening from the full 12 degrees, the car drifts only once the yaw has come down to 7.
constexpr float kMaxDriftingYaw = 7;
constexpr float kStraightYaw = 0.1f;
constexpr float kYawSettleRate = 4;

}  // namespace

void CarBase::CarMoving() {
  EaseSteering();
  const float throttle = ApplyNitro(autoMove ? 1 : GetInputFingerDownValue());
  // Forces don't move a kinematic body, so a press on the throttle frees it before Push.
  if (GetInputIsFingerDown() && rb->IsKinematic()) rb->SetKinematic(false);
  SenseWalls();
  // Otherwise the rest of a knock would go on pressing the car against the wall.
  if (boundState != BoundState::None) impactForce = kZero;
  Steer(throttle);
  Push(throttle);
  CalCulateRoadPercent();
  carAudio->UpdateVolume(throttle);
  ShowSmoke(throttle <= kSmokingThrottle);
}

void CarBase::EaseSteering() {
  // Held at full lock from straight, the steering gets to about 63% in a quarter of a second at
  // the default rate of 4.
  smoothHorizontalValue =
      Lerp(smoothHorizontalValue, GetInputHorizontal(), smoothHorizontalSpeed * kStep);
}

float CarBase::ApplyNitro(float throttle) {
  nitroValue = Lerp(nitroValue, isNitro ? nitroMultiply : 1, kStep);
  if (!isNitro) return throttle;
  throttle = throttle < 1 ? throttle + kStep : 1;
  // Written back so that the next step builds on it: nitro opens the throttle by 1 a second, even
  // with no press.
  SetFingerDownValue(throttle);
  return throttle;
}

void CarBase::SenseWalls() {
  boundChecker->UpdateDistanceCheckBound();
  // The right is asked first, so walls on both sides count as RightBound.
  if (boundChecker->IsRightBound()) {
    ChangeBoundState(BoundState::RightBound);
  } else {
    ChangeBoundState(boundChecker->IsLeftBound() ? BoundState::LeftBound : BoundState::None);
  }
}

void CarBase::Steer(float throttle) {
  const float steering = smoothHorizontalValue;
  input = kZero;
  Rotation();
  if (std::abs(steering) <= kSteeringDeadZone) {
    RotateLocalBodyY(RotateBodyType::None, 0, throttle);
    // RotateLocalBodyY may have put a drift into `input`, which at a wall could push the car into
    // it.
    if (boundState != BoundState::None) input = kZero;
    return;
  }
  const bool isRight = steering > 0;
  // Only steering into the wall is blocked; steering away from it still pushes.
  if (boundState == (isRight ? BoundState::RightBound : BoundState::LeftBound)) {
    return RotateLocalBodyY(RotateBodyType::None, steering, throttle);
  }
  input = applyTarget->GetRightDirection() * steering * distanceTeeringDelta;
  RotateLocalBodyY(isRight ? RotateBodyType::Right : RotateBodyType::Left, steering, throttle);
}

void CarBase::Push(float throttle) {
  // Drops the velocity of the last step, so that the forces below don't build up on it.
  rb->Stop();
  // For example, a speed of 15 with slow-down 0.8, nitro settled at 1 and half throttle gives 15 x
  // 0.8 x 1 x 0.5 = 6.
  const float power = speed * (isSlowDown ? slowDownMultiply : 1) * nitroValue * throttle;
  const Vec3 heading = applyTarget->GetForward() + input;
  rb->AddForce(heading * (power * forceMovement * kStep) + impactForce, ForceKind::Acceleration);
  // The acceleration counts twice, so a fall gathers speed with the square of its time.
  rb->AddForce(applyGravity->GetGravity() * forceGravity * applyGravity->GetAcceleration(),
               ForceKind::Acceleration);
  // Done after the knock has been used, so the first step gets it whole: 800, then 720, then 648.
  impactForce = Lerp(impactForce, kZero, kImpactDecay);
}

// The angles are those between the car and the road. Taken from the world's axes they would flip
// where a loop stands upright, and spin the car round.
void CarBase::Rotation() {
  const Quat rotation = rb->Rotation();
  const Vec3 lag = EulerAngles(glm::conjugate(rotation) * applyTarget->GetRotation());
  // Brings each angle into the half turn either side of 0, so a lag of 350 degrees is made up by
  // turning 10 the other way.
  const Vec3 turn{DeltaAngle(0, lag.x), DeltaAngle(0, lag.y), DeltaAngle(0, lag.z)};
  rb->MoveRotation(rotation * Euler(turn * kTurnRates * kStep));
}

void CarBase::RotateLocalBodyY(RotateBodyType type, float steering, float throttle) {
  if (type != RotateBodyType::None && boundState == BoundState::None) {
    const bool isReversing =
        rotateBodyType_Old != RotateBodyType::None && rotateBodyType_Old != type;
    // Full lock reaches the limit of 12 degrees in 0.12 s. Steering against the present yaw counts
    // double, until the body has come through the middle.
    rotateBodyY += steering * kYawSpeed * kStep * (isReversing ? 2.0f : 1.0f);
    rotateBodyY = std::clamp(rotateBodyY, -kMaxYaw, kMaxYaw);
  } else {
    OnTeeringBack(kStraightYaw, throttle, kYawSettleRate);
  }
  // A NaN would never leave, as each step builds on the last yaw.
  if (std::isnan(rotateBodyY)) rotateBodyY = 0;

  const Quat yaw = AngleAxis(rotateBodyY + rotateBodyYDefault, kUp);
  tfBody->SetLocalRotation(Blend(tfBody->LocalRotation(), yaw, smoothBodyRotation * kStep));
  if (std::abs(rotateBodyY) <= kStraightYaw) {
    rotateBodyType_Old = RotateBodyType::None;
  } else {
    rotateBodyType_Old = rotateBodyY > 0 ? RotateBodyType::Right : RotateBodyType::Left;
  }
}

void CarBase::OnTeeringBack(float switchValue, float throttle, float rate) {
  // Large yaws shrink at a steady pace, 12 degrees in about 0.3 s at full throttle, and the last
  // 0.1 eases out. With no throttle a larger yaw stays as it is.
  if (std::abs(rotateBodyY) > switchValue) {
    rotateBodyY = MoveTowards(rotateBodyY, 0, speedTeeringBack2 * std::max(throttle, 0.0f) * kStep);
  } else {
    rotateBodyY = Lerp(rotateBodyY, 0.0f, rate * kStep);
  }
  const float yaw = std::abs(rotateBodyY);
  if (yaw <= switchValue || yaw > kMaxDriftingYaw) return;
  const float drift = animationCurveMoveHorizontal.At(yaw) * (rotateBodyY > 0 ? 1.0f : -1.0f);
  input = applyTarget->GetRightDirection() * drift * speedTeeringBack * kStep;
}

void CarBase::LevelBodyPivot() {
  tfBodyRotate->SetLocalRotation(
      Blend(tfBodyRotate->LocalRotation(), kNoRotation, smoothBodyRotation * kStep));
}

}  // namespace Ostrel
