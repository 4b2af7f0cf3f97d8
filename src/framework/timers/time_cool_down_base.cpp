#include "framework/timers/time_cool_down_base.h"

#include "framework/utilities/helper.h"

namespace Ostrel::Framework {

void TimeCoolDownBase::Run(int seconds, Action<> onEnd) {
  onComplete = std::move(onEnd);
  curTime = seconds;
  check.Stop();
  if (seconds < 0) return Finish();

  UpdateUI_Time(seconds);
  check.Stop();
  check = StartRoutine(CountDown());
  StartTime();
}

Routine TimeCoolDownBase::CountDown() {
  do {
    co_await Helper::Wait(1);
    UpdateUI_Time(--curTime);
  } while (curTime > 0);
  Finish();
}

void TimeCoolDownBase::Finish() {
  StopTime();
  onComplete();
}

}  // namespace Ostrel::Framework
