#pragma once

#include <string>

#include "engine/scene/object.h"
#include "framework/timers/time_slow_update.h"

namespace Ostrel {

class CarBase;

// Something that rides on a car and wrecks it when its fuse runs out. See CarStatus::AddStatus.
class StatusBase : public Component {
 public:
  // Lights the fuse.
  void Init(CarBase& car);
  // With its object.
  void Destroy();

  void OnCreate() override;
  void OnFrame() override;

  float timeActivate = 2;
  // Spawned at the car when it goes off.
  std::string effTemplate;

 private:
  void Fire();

  Ref<CarBase> carBase;
  TimeSlowUpdate timeSlowUpdate;
};

}  // namespace Ostrel
