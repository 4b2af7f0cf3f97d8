#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"
#include "framework/timers/time_slow_update.h"

namespace Ostrel {

class CarBase;

// A pose that a car can be put back in.
struct RevivalPos {
  Vec3 position = kZero;
  Vec3 gravity = kZero;
  Quat rotation = kNoRotation;
};

// Notes safe poses as its car drives: on the road, and clear of traps ahead and behind.
class CarRevival : public Component {
 public:
  void Init(CarBase& car);
  // Once a physics step, while the car is on the grid or racing.
  void OnUpdate() { slowUpdate.Update(Time::kStep, Time::kStep); }

  // Steps one pose further back with every second death. Past the oldest it gives the car's place
  // on the grid and sets `died` to 0.
  RevivalPos GetRevivalPoint(int& died) const;
  // The newest pose of all, where the rubber band drops a computer car.
  std::optional<RevivalPos> GetRevivalPointForComputer() const;

  float time = 0.75f;
  float distance = 2;
  LayerMask groundLayer = 0;
  LayerMask checkTrapLayer = 0;
  float distanceTrapCheck = 50;
  // The least progress between two poses of each list, as a fraction of the track.
  float distanceGetRevivalPoint_ComputerFollow = 0.0001f;
  float distanceGetRevivalPoint_Revival = 0.01f;

 private:
  void OnGetRevivalPoint();
  bool IsNearTrap() const;

  Ref<CarBase> carBase;
  TimeSlowUpdate slowUpdate;
  std::vector<RevivalPos> lstRevivalPoint_ComputerFollow;
  std::vector<RevivalPos> lstRevivalPoint_Revival;
  float currentDistanceGetRevival_ComputerFollow = -1;
  float currentDistanceGetRevival_Revival = -1;
  RevivalPos firstSpawnPosition;
};

}  // namespace Ostrel
