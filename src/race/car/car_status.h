#pragma once

#include <vector>

#include "race/traps/status_base.h"

namespace Ostrel {

// The statuses that ride on a car.
class CarStatus : public Component {
 public:
  void Init(CarBase& car);
  void AddStatus(StatusBase& status);
  // Destroys them all, unfired.
  void Reset();

  Ref<Object> statusPoint;

 private:
  Ref<CarBase> carBase;
  std::vector<Ref<StatusBase>> lstStatusBase;
};

}  // namespace Ostrel
