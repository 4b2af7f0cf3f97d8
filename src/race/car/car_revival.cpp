/*
 * Collects poses along the track while a car drives, and gives them back when it has to be put
 * down again. After Init, OnUpdate runs a countdown whose callback notes one pose at most. That
 * pose goes into a dense list for the rubber band and, at wider gaps, also into a sparse one for
 * revivals.
 */
#include "race/car/car_revival.h"

#include "engine/physics/physics.h"
#include "race/car/apply_gravity.h"
#include "race/car/car_base.h"

namespace Ostrel {
namespace {

// Progress is told in thousandths, so no list can outgrow this.
constexpr int kProgressSteps = 1000;

}  // namespace

void CarRevival::Init(CarBase& car) {
  carBase = car;
  for (auto* poses : {&lstRevivalPoint_ComputerFollow, &lstRevivalPoint_Revival}) {
    poses->clear();
    // One more than the steps, as both 0 and 1000 thousandths can be noted. The pushes during a
    // race then need no new memory.
    poses->reserve(kProgressSteps + 1);
  }
  slowUpdate = {time, time, {*this, &CarRevival::OnGetRevivalPoint}};
  // Lets the first pose in even at progress 0, where the gain counts as 1.
  currentDistanceGetRevival_ComputerFollow = currentDistanceGetRevival_Revival = -1;
  firstSpawnPosition = {GetObject().Position(), kDown, kNoRotation};
}

void CarRevival::OnGetRevivalPoint() {
  // Comes before the early returns, so that a refused pose is tried again after the next interval.
  slowUpdate.ResetTime();
  const ApplyGravity& gravity = *carBase->applyGravity;
  if (!carBase->IsPlaying() || gravity.isFly) return;
  const Object& probe = *gravity.pointToHit;
  const auto ground = Physics::CastRay(probe.Position(), -probe.Up(), distance, groundLayer);
  if (!ground) return;

  const auto progress = static_cast<float>(
      std::nearbyint(carBase->roadProjector->Fraction() * kProgressSteps) / kProgressSteps);
  // Standing still or driving back gains nothing. With the default gaps, a car at 0.253 whose last
  // poses were at 0.252 and 0.245 adds to the dense list only, as 0.008 is short of 0.01.
  const float gained = progress - currentDistanceGetRevival_ComputerFollow;
  if (gained < distanceGetRevivalPoint_ComputerFollow || IsNearTrap()) return;

  const ApplyTarget& frame = *carBase->applyTarget;
  const RevivalPos pose{ground->point, -frame.GetObject().Up(), frame.GetRotation()};
  currentDistanceGetRevival_ComputerFollow = progress;
  lstRevivalPoint_ComputerFollow.push_back(pose);
  if (progress - currentDistanceGetRevival_Revival >= distanceGetRevivalPoint_Revival) {
    currentDistanceGetRevival_Revival = progress;
    lstRevivalPoint_Revival.push_back(pose);
  }
  carBase->diedInShortRoad = 0;
}

bool CarRevival::IsNearTrap() const {
  // From the probe: a ray from the car's origin would skim the road and pass under every trap.
  const Vec3 from = carBase->applyGravity->pointToHit->Position();
  const Vec3 forward = carBase->applyTarget->GetForward();
  return Physics::CastRay(from, forward, distanceTrapCheck, checkTrapLayer) ||
         Physics::CastRay(from, -forward, distanceTrapCheck, checkTrapLayer);
}

RevivalPos CarRevival::GetRevivalPoint(int& died) const {
  const auto count = std::ssize(lstRevivalPoint_Revival);
  // With five poses, 0 or 1 deaths give index 4, 2 or 3 give index 3, and 10 give -1, which leads
  // to the grid.
  const auto index = count - 1 - died / 2;
  if (index >= 0 && index < count) return lstRevivalPoint_Revival[static_cast<size_t>(index)];
  died = 0;
  return firstSpawnPosition;
}

std::optional<RevivalPos> CarRevival::GetRevivalPointForComputer() const {
  if (lstRevivalPoint_ComputerFollow.empty()) return {};
  return lstRevivalPoint_ComputerFollow.back();
}

}  // namespace Ostrel
