/*
 * Runs the car as a state machine. Init readies it in Start and OnStart sets it Moving; a trap
 * takes it to TrapCollision until its revival, and the finish line to MoveToEndPoint and then
 * Stop. Each physics step projects the car onto the road, updates its gravity, runs the handler of
 * the current state and then the countdowns. Frames turn the wheels, time the run-out and sense
 * walls. The car begins inactive, and Init gives it the road frame that the steps read.
 */
#include "race/car/car_base.h"

#include "engine/render/particles.h"
#include "race/car/apply_gravity.h"
#include "race/car/bound_checker.h"
#include "race/car/car_audio.h"
#include "race/car/car_info.h"
#include "race/car/car_status.h"
#include "race/computer/car_auto_controller.h"
#include "race/flow/game_play.h"
#include "race/track/map.h"
#include "race/traps/wall_sensor.h"

namespace Ostrel {

void CarBase::OnCreate() {
  const Object& object = GetObject();
  carStatus = object.Get<CarStatus>();
  carPlayerSkinSetup = object.Get<CarPlayerSkinSetup>();
  carAudio = object.Get<CarAudio>();
  carAutoController = object.Get<CarAutoController>();
  carRevival = object.Get<CarRevival>();
  roadProjector = object.Get<SplineProjector>();
  applyGravity = object.Get<ApplyGravity>();
  rb = object.Get<RigidBody>();

  // The handlers of the first three are also called by ResetBoosters, so a booster ends the same
  // way whether it runs out or a new race begins.
  slowUpdateTimeActiveNitro = {-1, timeActiveNitro, {*this, &CarBase::OnNitroDone}};
  slowUpdateTimeActiveSlowDown = {-1, timeActiveSlowDown, {*this, &CarBase::OnSlowDownDone}};
  slowUpdateTimeActiveShield = {-1, timeActiveShield, {*this, &CarBase::OnShieldDone}};
  timeSlowUpdateMoveToEnd = {-1, timeMoveToEnd, {*this, &CarBase::OnMoveToEndComplete}};
  carStatus->Init(*this);
  boundChecker->Init(*this);
}

void CarBase::OnActivated() {
  applyGravity->OnFlyToGround.AddListener({*this, &CarBase::OnFlyToGround});
  wallSensor->OnWallSensor.AddListener({*this, &CarBase::OnWallSensor});
}

void CarBase::OnDeactivated() {
  applyGravity->OnFlyToGround.RemoveListener({*this, &CarBase::OnFlyToGround});
  wallSensor->OnWallSensor.RemoveListener({*this, &CarBase::OnWallSensor});
}

void CarBase::Init(int carId, GamePlay& race, ApplyTarget& roadFrame,
                   std::shared_ptr<RankInfo> rank) {
  id = carId;
  gamePlay = race;
  applyTarget = roadFrame;
  active = true;
  // Ends a revival or a flicker left over from the last race, which would otherwise move or hide
  // the car in this one.
  StopAllRoutines();
  roadProjector->Bind(race.map->roadSpline, roadFrame.GetObject());
  roadPercent = 0;
  diedInShortRoad = 0;
  ChangeCarState(CarState::Start);

  fireEffect->GetObject().SetActive(false);
  // A flicker stopped on an even beat leaves the body hidden.
  tfBody->SetActive(true);
  carRevival->Init(*this);
  carStatus->Reset();
  SetCarInfo(std::move(rank));
  ResetBoosters();
  // Needs `applyTarget`, set above, to turn the car to the road.
  ResetMotion();
  if (carAutoController) carAutoController->Init();
}

void CarBase::ResetBoosters() {
  // A start nitro still pending from the last race would go off in this one. Nitro's own countdown
  // isn't cancelled here because SetNitro(false), reached through OnNitroDone, does it.
  startNitro.Kill();
  slowUpdateTimeActiveSlowDown.Cancel();
  slowUpdateTimeActiveShield.Cancel();
  timeSlowUpdateMoveToEnd.Cancel();
  OnNitroDone();
  OnSlowDownDone();
  OnShieldDone();
}

void CarBase::ResetMotion() {
  applyGravity->Init(*this);
  applyGravity->SetGravity(kZero);
  applyGravity->SetGravityDirection(kDown);
  rotateBodyY = smoothHorizontalValue = 0;
  rotateBodyType_Old = RotateBodyType::None;
  tfBody->SetLocalEulerAngles({0, rotateBodyYDefault, 0});
  impactForce = kZero;
  rb->SetSpin(kZero);
  GetObject().SetRotation(applyTarget->GetRotation());
}

void CarBase::SetCarInfo(std::shared_ptr<RankInfo> rank) {
  rankInfo = std::move(rank);
  carInfo->Init(rankInfo);
}

void CarBase::OnStart() {
  if (carAutoController) carAutoController->OnStart();
  ChangeCarState(CarState::Moving);
}

void CarBase::Active(bool value) {
  active = value;
  if (active) return;
  rb->Stop();
  startNitro.Kill();
}

void CarBase::ChangeCarState(CarState state) {
  // Entering a state twice does nothing, so the run-out can't be started over. Only Moving is
  // refused after the finish; Start is let through, which is how Init reuses a finished car.
  if (state == carState || (state == CarState::Moving && HasFinished())) return;
  carState = state;
  if (state == CarState::MoveToEndPoint) {
    speedMoveToEndValue = 1;
    timeAcceptSlowDownAfterEnd = 0;
    timeSlowUpdateMoveToEnd.ResetTime();
  } else if (state == CarState::Stop) {
    // Comes before End, so that a routine started there isn't stopped along with the old ones.
    StopAllRoutines();
    End();
  }
}

void CarBase::RotateApplyTarget(const Quat& rotation) {
  if (applyTarget) applyTarget->rotationZ->SetRotation(rotation);
}

void CarBase::OnPhysicsFrame() {
  // This skips the countdowns below as well, so boosters don't run down while the car is inactive.
  if (!active) return;
  // Comes before the state handlers, as CarMoving takes `roadPercent` from this projection.
  roadProjector->Project();
  applyGravity->OnPhysicsStep();
  carPlayerSkinSetup->groundEffects->SetActive(!applyGravity->isFly);
  switch (carState) {
    case CarState::Start:
      CarStart();
      carRevival->OnUpdate();
      break;
    case CarState::Moving:
      CarMoving();
      carRevival->OnUpdate();
      break;
    case CarState::MoveToEndPoint:
      CarMoveToEndPoint();
      break;
    case CarState::Stop:
      CarStop();
      break;
    case CarState::TrapCollision:
      TrapCollision();
      break;
  }
  // Counted down after the car has moved: a nitro that runs out now has still driven this step,
  // and a run-out that ends now reaches CarStop in the next.
  for (TimeSlowUpdate* countdown : {&slowUpdateTimeActiveNitro, &slowUpdateTimeActiveSlowDown,
                                    &slowUpdateTimeActiveShield, &timeSlowUpdateMoveToEnd}) {
    countdown->Update(Time::kStep, Time::kStep);
  }
}

void CarBase::CarStart() {
  impactForce = kZero;
  GetObject().SetRotation(applyTarget->GetRotation());
  LevelBodyPivot();
  rb->AddForce(applyGravity->GetGravity() * forceGravity * speed, ForceKind::Acceleration);
  DampMotion();
  carAudio->UpdateVolume(0);
  ShowSmoke(true);
}

void CarBase::TrapCollision() {
  rb->AddForce(applyGravity->GetGravity() * forceGravityTrapCollision * Time::kStep * speed,
               ForceKind::Acceleration);
  // At the default rates a wreck loses speed at 0.2 a second, against 30 in DampMotion, so it
  // slides on rather than stopping dead.
  rb->SetVelocity(Lerp(rb->Velocity(), kZero, speedRemoveVelocityTrapCollision * Time::kStep));
  carAudio->UpdateVolume(GetInputFingerDownValue());
}

void CarBase::CarStop() {
  DampMotion();
  carAudio->UpdateVolume(0);
}

void CarBase::DampMotion() {
  // With a step of 0.02 s, for example, the default rate of 30 gives 0.6: each step takes away 60%
  // of what is left.
  const float share = speedRemoveVelocity * Time::kStep;
  rb->SetVelocity(Lerp(rb->Velocity(), kZero, share));
  rb->SetSpin(Lerp(rb->Spin(), kZero, share));
}

void CarBase::ShowSmoke(bool value) {
  if (smokeEffect) smokeEffect->SetActive(value);
}

void CarBase::OnFrame() {
  if (!active || carState == CarState::Start || carState == CarState::Stop) return;
  SpinWheels();
  // Summed over frames here, and read in the physics steps by CarMoveToEndPoint to decide when to
  // slow down.
  if (carState == CarState::MoveToEndPoint) timeAcceptSlowDownAfterEnd += Time::Delta();
  SenseWalls();
}

void CarBase::SpinWheels() {
  // They spin briskly as soon as the car rolls at all.
  const float throttle = GetInputFingerDownValue();
  // A throttle of 0.1 turns the wheels as fast as 0.5 would. At 0.02 or less it is used as it is,
  // so that they stand still at 0.
  const float factor = throttle > 0.02f && throttle < 0.5f ? 0.5f : throttle;
  const float turn = -Time::Delta() * factor * wheelRotateSpeed;
  for (const Ref<Object>& wheel : carWheelSetup->All()) wheel->Rotate(kForward, turn);
}

}  // namespace Ostrel
