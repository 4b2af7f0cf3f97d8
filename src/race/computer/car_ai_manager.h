#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "framework/timers/time_slow_update.h"

namespace Ostrel {

class CarBase;
class GamePlay;

// Keeps the racers' places, and keeps the race close with a rubber band of two passes that take
// turns: one moves the last computer car up to the player, the other slows those near or ahead.
class CarAIManager : public Component {
 public:
  void Init(GamePlay& race);
  void OnStart();
  // Once a frame, after the cars.
  void OnUpdate();

  void UpdateCarRank();
  // When the player crosses the line: the places given here are final.
  void UpdateCarRankLastTime();

  void UpdateACarMoveToPlayer_UseNitro();
  void UpdateACarMoveToPlayer_SlowDown();
  // A computer car's nitro or slow-down has run out, which sets the other pass going.
  void OnNitroDone() { slowUpdate_UpdateACarMoveToPlayer_SlowDown.ResetTime(); }
  void OnSlowDownDone() { slowUpdate_UpdateACarMoveToPlayer_UseNitro.ResetTime(); }

  // Until the player finishes.
  bool isUpdateRank = false;

 private:
  void GiveHandicaps();

  Ref<GamePlay> gamePlay;
  TimeSlowUpdate slowUpdate_UpdateCarRank;
  TimeSlowUpdate slowUpdate_UpdateACarMoveToPlayer_UseNitro;
  TimeSlowUpdate slowUpdate_UpdateACarMoveToPlayer_SlowDown;
  // Both are kept in the order of their last sorting, which settles ties.
  std::vector<Ref<CarBase>> lstCarRank;
  std::vector<Ref<CarBase>> lstCarComputerSorted;
};

}  // namespace Ostrel
