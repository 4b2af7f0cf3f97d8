#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"

namespace Ostrel {

class CarBase;

// The finish of a map. A place is the order in which a car crossed it, from 1.
class End : public Component {
 public:
  void Init() { lstCar.clear(); }
  // A car that has crossed already keeps its place.
  void AddCar(CarBase& carBase);
  // How many seconds the next car to cross rolls on. Ask before adding it.
  float GetTimeMoveToEnd() const;
  void SetActiveCamera(bool value) const { caneraEnd->GetObject().SetActive(value); }

  // Logs an error and gives 1 if the player has not crossed.
  int GetPlayerRank() const;
  // Nothing while the car is still racing.
  std::optional<int> GetCarComputerCompleted(const CarBase& carBase) const;

  Ref<Camera> caneraEnd;
  std::vector<Ref<CarBase>> lstCar;
};

}  // namespace Ostrel
