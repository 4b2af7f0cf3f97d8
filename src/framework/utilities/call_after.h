#pragma once

#include "engine/core/action.h"
#include "engine/scene/routine.h"

namespace Ostrel::Framework {

// `StartRoutine(CallAfter(EndOfFrame(), callback))`. Unlike a tween's delayed call, it is dropped
// if the component is deactivated first.
template <std::derived_from<WaitBase> Delay>
Routine CallAfter(Delay delay, Action<> callback) {
  co_await delay;
  callback();
}

}  // namespace Ostrel::Framework
