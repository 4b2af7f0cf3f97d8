#pragma once

#include "race/traps/trap_base.h"

namespace Ostrel {

// A trigger zone across the road, which the player's car sets off.
class TrapComponentBase : public RoadPlaced {
 public:
  bool Disable = false;
  Action<> OnActivate;

  virtual void Activate() {
    if (!Disable) OnActivate();
  }
};

class TrapComponent_Show : public TrapComponentBase {};
class TrapComponent_Activate : public TrapComponentBase {};
class TrapComponent_Hide : public TrapComponentBase {};

}  // namespace Ostrel
