#pragma once

#include <string>

#include "engine/scene/pools.h"

namespace Ostrel::Framework {

// Returns its object to a pool some game time after each activation.
class DelayDespawn : public Component {
 public:
  std::string poolKey;
  float duration = 2;

 private:
  // Counted by hand: pooled effects come and go in mid-race, where a routine would allocate.
  void OnActivated() override { due = Time::Now() + duration; }
  void OnFrame() override {
    if (Time::Now() + Time::kTolerance >= due) Pools::Despawn(poolKey, GetObject());
  }

  double due = 0;
};

}  // namespace Ostrel::Framework
