/*
 * Sorts the cars by their progress to give out places, and times the two passes of the rubber
 * band. Init sets up the lists and the countdowns, OnStart sets them going, and OnUpdate runs them
 * until the player finishes or the game is over. The passes then restart each other, either
 * directly or when a car reports that its nitro or slow-down is done.
 */
#include "race/computer/car_ai_manager.h"

#include "framework/utilities/helper.h"
#include "race/car/car_player.h"
#include "race/computer/car_auto_controller.h"
#include "race/flow/game_play.h"
#include "race/track/end.h"
#include "race/track/map.h"

namespace Ostrel {
namespace {

constexpr float kRankInterval = 0.2f;
constexpr float kPassInterval = 3;
// The share of full throttle that each further computer car goes without.
constexpr float kHandicap = 0.04f;

// Equals keep their order. Written out because std::stable_sort allocates.
void SortLeaderFirst(std::vector<Ref<CarBase>>& cars) {
  const auto isAhead = [](const Ref<CarBase>& a, const Ref<CarBase>& b) {
    return a->roadPercent > b->roadPercent;
  };
  for (auto car = cars.begin(); car != cars.end(); ++car) {
    // Cars before `car` are in order already. It moves in front of the first one that is strictly
    // behind it: with 0.5 and 0.3 sorted, 0.4 lands between them.
    std::rotate(std::upper_bound(cars.begin(), car, *car, isAhead), car, car + 1);
  }
}

void GivePlaces(const std::vector<Ref<CarBase>>& cars, int firstPlace) {
  for (const Ref<CarBase>& car : cars) car->ChangeRank(firstPlace++);
}

// Car 0 gets it at every start, cars 1 and 2 by a draw of their own, and the rest go without.
bool GetsStartNitro(size_t index) {
  if (index > 2) return false;
  const bool roll = Framework::Helper::RandomResult_1000(500);
  return index == 0 || roll == (index == 1);
}

}  // namespace

void CarAIManager::Init(GamePlay& race) {
  gamePlay = race;
  isUpdateRank = true;
  // A countdown at -1 lies idle until ResetTime. OnStart wakes the ranking and the nitro pass; the
  // slow-down pass waits for the nitro pass to set it going.
  slowUpdate_UpdateCarRank = {-1, kRankInterval, {*this, &CarAIManager::UpdateCarRank}};
  slowUpdate_UpdateACarMoveToPlayer_UseNitro = {
      -1, kPassInterval, {*this, &CarAIManager::UpdateACarMoveToPlayer_UseNitro}};
  slowUpdate_UpdateACarMoveToPlayer_SlowDown = {
      -1, kPassInterval, {*this, &CarAIManager::UpdateACarMoveToPlayer_SlowDown}};
  lstCarRank = lstCarComputerSorted = race.carComputers;
  // The player goes in first, and as equal cars keep their order, wins the ties on the grid.
  lstCarRank.insert(lstCarRank.begin(), race.carPlayer);
}

void CarAIManager::OnStart() {
  slowUpdate_UpdateACarMoveToPlayer_UseNitro.ResetTime();
  UpdateCarRank();
  GiveHandicaps();
}

void CarAIManager::GiveHandicaps() {
  for (size_t i = 0; i < gamePlay->carComputers.size(); ++i) {
    CarBase& car = *gamePlay->carComputers[i];
    // The first car may use full throttle, the fourth 0.88.
    car.SetMaxFingerDownValue(1 - kHandicap * static_cast<float>(i));
    if (GetsStartNitro(i)) car.DelaySetStartNitro(false);
  }
}

void CarAIManager::OnUpdate() {
  if (!isUpdateRank || gamePlay->gameOver) return;
  for (TimeSlowUpdate* countdown :
       {&slowUpdate_UpdateCarRank, &slowUpdate_UpdateACarMoveToPlayer_UseNitro,
        &slowUpdate_UpdateACarMoveToPlayer_SlowDown}) {
    countdown->Update(Time::Delta(), Time::RealDelta());
  }
}

void CarAIManager::UpdateCarRank() {
  SortLeaderFirst(lstCarRank);
  GivePlaces(lstCarRank, 1);
  slowUpdate_UpdateCarRank.ResetTime();
}

void CarAIManager::UpdateCarRankLastTime() {
  // Stops OnUpdate, so no later sorting can overwrite the places given below.
  isUpdateRank = false;
  const End& finish = *gamePlay->map->end;
  gamePlay->carPlayer->ChangeRank(finish.GetPlayerRank());

  std::vector<Ref<CarBase>> lstCarInRoad;
  // Starts at 1 for the player. If two computer cars have finished it ends at 3, and the cars
  // still on the road take places from 4 on.
  int finished = 1;
  for (const Ref<CarBase>& car : gamePlay->carComputers) {
    if (const std::optional<int> place = finish.GetCarComputerCompleted(*car)) {
      car->ChangeRank(*place);
      ++finished;
    } else {
      lstCarInRoad.push_back(car);
    }
  }
  SortLeaderFirst(lstCarInRoad);
  GivePlaces(lstCarInRoad, finished + 1);
  slowUpdate_UpdateCarRank.Cancel();
}

void CarAIManager::UpdateACarMoveToPlayer_UseNitro() {
  SortLeaderFirst(lstCarComputerSorted);
  for (const Ref<CarBase>& car : lstCarComputerSorted | std::views::reverse) {
    // The end of that car's nitro sets the other pass going.
    if (car->carAutoController->SpeedUp()) return;
  }
  // No car was moved, so no nitro will run out to start the other pass. Without this the rubber
  // band would stop.
  slowUpdate_UpdateACarMoveToPlayer_SlowDown.ResetTime();
}

void CarAIManager::UpdateACarMoveToPlayer_SlowDown() {
  SortLeaderFirst(lstCarComputerSorted);
  for (const Ref<CarBase>& car : lstCarComputerSorted) car->carAutoController->SlowDown();
  slowUpdate_UpdateACarMoveToPlayer_UseNitro.ResetTime();
}

}  // namespace Ostrel
