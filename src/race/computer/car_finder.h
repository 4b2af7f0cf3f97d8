#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace Ostrel {

class CarBase;

// A lane, counted from wherever the car is.
enum class PositionCarInRoad { Left2, Left1, Middle, Right1, Right2 };

// One probe of a computer car, and what it last saw.
struct PointCheckTrapData {
  Ref<Object> point;
  PositionCarInRoad positionCarInRoad = PositionCarInRoad::Middle;
  bool hitDetect = false;
  // From the road's center line.
  float distanceToMiddle = 0;
};

// Looks ahead for traps, along the car's own lane and those beside it.
class CarFinder : public Component {
 public:
  void Init(CarBase& car);
  void OnCheckTrap();
  // None while the way ahead is clear; else the free lane nearest the road's center, or the car's
  // own when all are blocked.
  std::optional<PointCheckTrapData> GetPointCheckTrapDataNearest() const;

  std::vector<PointCheckTrapData> lstPointCheckTrap;
  float distanceRayCast = 10;
  Vec3 carSize = kOne;
  LayerMask Trap = 0;

 private:
  Ref<CarBase> carBase;
};

}  // namespace Ostrel
