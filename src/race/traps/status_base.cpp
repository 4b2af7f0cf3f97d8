/*
 * Counts down on a car and then damages it: Init restarts the timer, OnFrame feeds it, and Fire
 * deals the damage, removes the status and spawns the effect at the car.
 */
#include "race/traps/status_base.h"

#include "engine/scene/pools.h"
#include "data/keys.h"
#include "race/car/car_base.h"

namespace Ostrel {

void StatusBase::OnCreate() { timeSlowUpdate = {-1, timeActivate, {*this, &StatusBase::Fire}}; }

void StatusBase::Init(CarBase& car) {
  carBase = car;
  timeSlowUpdate.ResetTime();
}

void StatusBase::Destroy() {
  timeSlowUpdate.Cancel();
  GetObject().Destroy();
}

void StatusBase::OnFrame() { timeSlowUpdate.Update(Time::Delta(), Time::RealDelta()); }

void StatusBase::Fire() {
  carBase->TakeDamage();
  Destroy();
  Pools::Spawn(PoolKeys::hit_wall, effTemplate, carBase->GetObject().Position());
}

}  // namespace Ostrel
