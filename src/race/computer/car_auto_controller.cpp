/*
 * Steers a computer car and carries out the rubber band's two moves on it. Once started, and after
 * a short delay, it picks a steering value on each physics step, while the search for traps runs
 * on a slower countdown and leaves its result in pointCheckTrapData. The finder must be set before
 * OnCreate runs.
 */
#include "race/computer/car_auto_controller.h"

#include "race/car/car_player.h"
#include "race/flow/game_play.h"

namespace Ostrel {
namespace {

// By lane, from left to right.
constexpr std::array kLaneSteering{-0.6f, -0.35f, 0.0f, 0.35f, 0.6f};
constexpr float kReturnSteering = 0.6f;
constexpr float kOffWallSteering = 0.1f;
// How far behind the player, as a fraction of the track.
constexpr double kTeleportedBeyond = 0.002;
constexpr double kSlowedWithin = 0.004;

}  // namespace

void CarAutoController::OnCreate() {
  carBase = GetObject().Get<CarBase>();
  carFinder->Init(*carBase);
  slowUpdate_UpdateCar = {
      timeDelayCheckTrap, timeDelayCheckTrap, {*this, &CarAutoController::OnUpdateCar}};
}

void CarAutoController::Init() {
  pointCheckTrapData.reset();
  isStart = false;
  curDelayActive = maxDelayActive;
  slowUpdate_UpdateCar.Cancel();
  carBase->SetInputHorizontal(0);
}

void CarAutoController::OnStart() {
  isStart = true;
  slowUpdate_UpdateCar.ResetTime();
}

void CarAutoController::OnPhysicsFrame() {
  if (!isStart) return;
  // The delay runs only after OnStart. Until it is over the car keeps the steering of 0 from Init
  // and looks for no traps.
  if (curDelayActive > 0) {
    curDelayActive -= Time::kStep;
    return;
  }
  slowUpdate_UpdateCar.Update(Time::kStep, Time::kStep);
  // Comes before ChooseSteering, which asks applyTarget on which side the car is.
  carBase->applyTarget->SetCarPosition(GetObject().Position());
  carBase->SetInputHorizontal(ChooseSteering());
}

void CarAutoController::OnUpdateCar() {
  carFinder->OnCheckTrap();
  pointCheckTrapData = carFinder->GetPointCheckTrapDataNearest();
  slowUpdate_UpdateCar.ResetTime();
}

// The first case that applies wins: getting back from beyond an edge, then the lane chosen for a
// trap, and last easing off a wall.
float CarAutoController::ChooseSteering() const {
  const CarPosState side = carBase->applyTarget->GetCarPosState();
  if (side == CarPosState::OutOfRight) return -kReturnSteering;
  if (side == CarPosState::OutOfLeft) return kReturnSteering;
  if (pointCheckTrapData) {
    return kLaneSteering.at(static_cast<size_t>(pointCheckTrapData->positionCarInRoad));
  }
  if (carBase->boundState == CarBase::BoundState::RightBound) return -kOffWallSteering;
  return carBase->boundState == CarBase::BoundState::LeftBound ? kOffWallSteering : 0;
}

CarBase& CarAutoController::Player() const { return *carBase->gamePlay->carPlayer; }

bool CarAutoController::SpeedUp() {
  // The distance is negative for a car behind the player. One at -0.003 is moved up, one at -0.001
  // is close enough already.
  if (carBase->isNitro || carBase->DistanceToCar(Player()) >= -kTeleportedBeyond) return false;
  const std::optional<RevivalPos> pose = Player().carRevival->GetRevivalPointForComputer();
  // Checked before the car is touched, so a refusal leaves it as it was and the manager can try
  // the next one.
  if (!pose) return false;
  carBase->ChangeCarState(CarBase::CarState::TrapCollision);
  carBase->RefreshPosition(*pose);
  carBase->SpeedUp_SameSpeedAsNitroIgnoreAcceleration();
  return true;
}

bool CarAutoController::SlowDown() {
  // Slows a car at -0.003 as well as any car ahead, and leaves one at -0.005 alone.
  if (carBase->DistanceToCar(Player()) <= -kSlowedWithin) return false;
  carBase->SlowDown_UseAcceleration();
  return true;
}

}  // namespace Ostrel
