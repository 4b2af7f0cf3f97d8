#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Ostrel {

class CarBase;

// Feels for a wall on either side of a car.
class BoundChecker : public Component {
 public:
  void Init(CarBase& car);
  // Reaches further while the car is at a wall, so that it doesn't flicker on and off it.
  void UpdateDistanceCheckBound();
  bool IsRightBound() const { return AnyHits(rightDirections); }
  bool IsLeftBound() const { return AnyHits(leftDirections); }

  LayerMask maskBound = 0;
  float distanceToBound = 2;
  // A ray goes along the right axis of each.
  std::vector<Ref<Object>> rightDirections, leftDirections;

 private:
  bool AnyHits(const std::vector<Ref<Object>>& directions) const;

  Ref<CarBase> carBase;
  float newDistanceToBound = 0;
};

}  // namespace Ostrel
