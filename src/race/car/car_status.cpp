/*
 * Hangs statuses on a car and lists them, so that Reset can destroy those that are left.
 */
#include "race/car/car_status.h"

#include "race/car/car_base.h"

namespace Ostrel {

void CarStatus::Init(CarBase& car) {
  carBase = car;
  lstStatusBase.clear();
}

void CarStatus::AddStatus(StatusBase& status) {
  status.Init(*carBase);
  lstStatusBase.emplace_back(status);
  status.GetObject().SetParent(statusPoint.Get());
  status.GetObject().SetLocalPosition(kZero);
}

void CarStatus::Reset() {
  for (const Ref<StatusBase>& status : lstStatusBase) {
    // A status may be gone already, and its entry stays until the list is cleared.
    if (status) status->Destroy();
  }
  lstStatusBase.clear();
}

}  // namespace Ostrel
