/*
 * Stores in each probe whether a box cast along the road's direction hits a trap, then picks a
 * lane from those stored results, so the choice is only as fresh as the last OnCheckTrap.
 */
#include "race/computer/car_finder.h"

#include "engine/physics/physics.h"
#include "race/car/car_base.h"

namespace Ostrel {

void CarFinder::Init(CarBase& car) { carBase = car; }

void CarFinder::OnCheckTrap() {
  const ApplyTarget& road = *carBase->applyTarget;
  for (PointCheckTrapData& probe : lstPointCheckTrap) {
    const Vec3 from = probe.point->Position();
    const auto hit = Physics::CastBox(from, carSize * 0.5f, road.GetRotation(), road.GetForward(),
                                      distanceRayCast, Trap);
    probe.hitDetect = hit.has_value();
    probe.distanceToMiddle = glm::distance(road.GetPosition(), from);
  }
}

std::optional<PointCheckTrapData> CarFinder::GetPointCheckTrapDataNearest() const {
  const auto middle = std::ranges::find(lstPointCheckTrap, PositionCarInRoad::Middle,
                                        &PointCheckTrapData::positionCarInRoad);
  if (middle == lstPointCheckTrap.end() || !middle->hitDetect) return {};
  // False sorts before true, so a free lane at distance 4 beats a blocked one at 1. If even the
  // best is blocked, all are.
  const PointCheckTrapData best = std::ranges::min(lstPointCheckTrap, {}, [](const auto& probe) {
    return std::pair(probe.hitDetect, probe.distanceToMiddle);
  });
  return best.hitDetect ? *middle : best;
}

}  // namespace Ostrel
