#pragma once

#include "engine/scene/component.h"

namespace Ostrel::Framework {

// Base of the remaining-time labels: counts whole seconds of game time down while it is active.
// It makes up no lost time, so its screen runs it afresh on each opening.
class TimeCoolDownBase : public Component {
 public:
  // A negative time completes at once and shows nothing.
  virtual void Run(int seconds, Action<> onEnd);
  virtual void StartTime() {}
  virtual void StopTime() {}
  // The count goes on, but nothing is called at its end.
  virtual void Cancel() { onComplete = {}; }
  virtual void UpdateUI_Time(int /*time*/) {}

  int GetCurrentTime() const { return curTime; }

 private:
  Routine CountDown();
  void Finish();

  int curTime = 0;
  RoutineHandle check;
  Action<> onComplete;
};

}  // namespace Ostrel::Framework
