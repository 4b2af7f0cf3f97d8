/*
 * Brings a wrecked or lost car back to the road. OnDiedDelayRevival starts Revive, which waits and
 * then calls RefreshPosition; this places the car and starts DriveOn, which sets it Moving at the
 * end of the frame. `revival` holds first one routine and then the other, so IsReviving covers
 * both.
 */
#include "engine/render/particles.h"
#include "race/car/apply_gravity.h"
#include "race/car/car_base.h"
#include "race/car/car_status.h"

namespace Ostrel {
namespace {

constexpr float kWreckTime = 1.5f;
constexpr float kRevivalShieldTime = 2.5f;
constexpr int kFlickerBeats = 14;
constexpr float kFlickerBeat = 0.1f;

}  // namespace

void CarBase::OnHitByTrap() {
  carStatus->Reset();
  if (!IsPlaying()) return;
  ChangeCarState(CarState::TrapCollision);
  fireEffect->GetObject().SetActive(true);
  fireEffect->Play();
  CollisionToTrap();
  OnDiedDelayRevival(kWreckTime);
}

void CarBase::OnDiedDelayRevival(float time) {
  // A falling car can both time out and hit the ground: that is one death.
  if (IsReviving()) return;
  OnDied();
  // Counted before the pose is asked for, so the first death passes 1. The pose is chosen now, not
  // after the wait.
  ++diedInShortRoad;
  rb->SetSpin(kZero);
  revival = StartRoutine(Revive(time, carRevival->GetRevivalPoint(diedInShortRoad)));
}

Routine CarBase::Revive(float time, RevivalPos pose) {
  co_await Wait(time);
  co_await EndOfFrame();
  RefreshPosition(pose);
}

void CarBase::RefreshPosition(const RevivalPos& pose) {
  rb->SetKinematic(false);
  GetObject().SetPosition(pose.position);
  HoldAt(pose);
  roadProjector->Project();
  applyGravity->ResetIsFly();
  tfBodyRotate->SetLocalRotation(kNoRotation);
  rotateBodyY = smoothHorizontalValue = 0;
  fireEffect->GetObject().SetActive(false);
  // Else a wreck that the rubber band has moved up would be pulled back to where it died.
  revival.Stop();
  revival = StartRoutine(DriveOn(pose));
}

Routine CarBase::DriveOn(RevivalPos pose) {
  co_await EndOfFrame();
  // Input and physics may have acted on the car since it was placed, so its motion and controls
  // are cleared again.
  HoldAt(pose);
  ChangeCarState(CarState::Moving);
  tfBody->SetLocalEulerAngles({0, rotateBodyYDefault, 0});
  OnRevivalSuccess();
}

void CarBase::HoldAt(const RevivalPos& pose) {
  rb->Stop();
  GetObject().SetRotation(glm::normalize(pose.rotation));
  applyGravity->SetGravityDirection(pose.gravity);
  SetInputHorizontal(0);
  SetFingerDownValue(0);
}

void CarBase::OnRevivalSuccess() {
  SetCarFlicker();
  impactForce = kZero;
}

void CarBase::SetCarFlicker() {
  // The shield's 2.5 s outlast the flicker, which takes 14 x 0.1 = 1.4 s.
  SetShield(true, kRevivalShieldTime);
  StartRoutine(DelayCarFlicker());
}

Routine CarBase::DelayCarFlicker() {
  for (int beat = 0; beat < kFlickerBeats; ++beat) {
    // Even beats hide the body, so it vanishes at once and is shown on the last beat.
    tfBody->SetActive(beat % 2 == 1);
    co_await Wait(kFlickerBeat);
  }
  tfBody->SetActive(true);
}

}  // namespace Ostrel
