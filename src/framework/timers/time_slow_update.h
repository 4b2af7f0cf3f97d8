#pragma once

#include "engine/core/action.h"

namespace Ostrel {

// A countdown that its owner steps. It completes once, on the step that takes it below zero.
class TimeSlowUpdate {
 public:
  TimeSlowUpdate() = default;
  TimeSlowUpdate(float curTime, float maxTime, Action<> onComplete, bool unscaledTime = false)
      : curTime(curTime),
        maxTime(maxTime),
        onComplete(std::move(onComplete)),
        unscaledTime(unscaledTime) {}

  void Update(float deltaTime, float unscaledDeltaTime) {
    if (!(curTime >= 0)) return;
    curTime -= unscaledTime ? unscaledDeltaTime : deltaTime;
    isBusy = curTime >= 0;
    if (!isBusy) onComplete();
  }

  void ResetTime() { curTime = maxTime; }
  void ResetTime(float value) { curTime = value; }

  void Cancel() {
    curTime = -1;
    isBusy = false;
  }

  // Negative while idle.
  float curTime = -1;
  float maxTime = 0;
  // From the first step of a period until it runs out or is cancelled.
  bool isBusy = false;
  Action<> onComplete;
  bool unscaledTime = false;
};

}  // namespace Ostrel
