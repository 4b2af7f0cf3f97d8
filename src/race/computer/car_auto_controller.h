#pragma once

#include "framework/timers/time_slow_update.h"
#include "race/computer/car_finder.h"

namespace Ostrel {

// Steers a computer car: back from the road's edge, else round a trap, else off a wall.
class CarAutoController : public Component {
 public:
  void Init();
  void OnStart();

  // The rubber band's two moves; each says whether it applied. SpeedUp drops a car that trails the
  // player just behind them, with nitro. SlowDown holds back one that is near them or ahead.
  bool SpeedUp();
  bool SlowDown();

  void OnCreate() override;
  void OnPhysicsFrame() override;

  Ref<CarFinder> carFinder;
  float timeDelayCheckTrap = 0.5f;
  // It drives straight for this long after the start.
  float maxDelayActive = 5;

 private:
  void OnUpdateCar();
  float ChooseSteering() const;
  CarBase& Player() const;

  Ref<CarBase> carBase;
  TimeSlowUpdate slowUpdate_UpdateCar;
  std::optional<PointCheckTrapData> pointCheckTrapData;
  float curDelayActive = 2;
  bool isStart = false;
};

}  // namespace Ostrel
