#pragma once

#include "engine/physics/collider.h"
#include "data/keys.h"

namespace Ostrel {

// A trigger on a car that reports whatever it touches. Its layer decides what that can be.
class WallSensor : public Component {
 public:
  void OnZoneEntered(Collider& other) override {
    if (!other.HasTag(Tagkeys::Activate) && !other.HasTag(Tagkeys::Show)) OnWallSensor.Dispatch();
  }

  Signal<> OnWallSensor;
};

}  // namespace Ostrel
