/*
 * Eases a computer car's throttle toward its maximum while the finger flag is set and toward its
 * minimum otherwise. Entering a playing state sets that flag. The ends of nitro and slow-down go
 * on to the race's car AI manager once the base class has handled them.
 */
#include "race/computer/car_computer.h"

#include "race/computer/car_ai_manager.h"
#include "race/flow/game_play.h"

namespace Ostrel {

void CarComputer::Init(int carId, GamePlay& race, ApplyTarget& roadFrame,
                       std::shared_ptr<RankInfo> rank) {
  CarBase::Init(carId, race, roadFrame, std::move(rank));
  isFingerDown = false;
  fingerDownValue = 0;
  // The rate is reset here because a revival or a speed-up raises it and nothing else lowers it
  // again.
  fingerDownValueMultiply = fingerDownValueMultiplyStart;
  carPlayerSkinSetup->Setup(carId, {.isInit = true, .materialType = MaterialType::Paint});
  body = carPlayerSkinSetup->skinSetup->body;
  body->ReportVisibility();
}

void CarComputer::ChangeCarState(CarState state) {
  CarBase::ChangeCarState(state);
  if (IsPlaying()) isFingerDown = true;
}

float CarComputer::GetInputFingerDownValue() {
  // Called once per step, a rate of 0.2 closes about 18% of the gap in a second, and a rate of 1
  // about 63%.
  const float target = isFingerDown ? maxFingerDown : minFingerDown;
  return fingerDownValue = Lerp(fingerDownValue, target, fingerDownValueMultiply * Time::kStep);
}

void CarComputer::SpeedUp_SameSpeedAsNitroIgnoreAcceleration() {
  SetMaxFingerDownValue(1);
  fingerDownValueMultiply = fingerDownValueMultiplyAfterRevival;
  SetNitro(true);
}

void CarComputer::OnNitroDone() {
  CarBase::OnNitroDone();
  gamePlay->carAIManager->OnNitroDone();
}

void CarComputer::OnSlowDownDone() {
  CarBase::OnSlowDownDone();
  gamePlay->carAIManager->OnSlowDownDone();
}

void CarComputer::OnRevivalSuccess() {
  CarBase::OnRevivalSuccess();
  fingerDownValueMultiply = fingerDownValueMultiplyAfterRevival;
}

}  // namespace Ostrel
