#pragma once

#include "engine/ui/label.h"
#include "framework/timers/time_cool_down_base.h"

namespace Ostrel {

// A countdown written as "01:02:03".
class TimeRemain : public Framework::TimeCoolDownBase {
 public:
  void UpdateUI_Time(int time) override;

  Ref<ui::Label> txtTime;
};

using TimeQuestRemain = TimeRemain;
using TimeSpecialOfferRemain = TimeRemain;

// The seven-day event's countdown, in its two largest units: "02D:05H", "03H:20M" or "00M:45S".
class Time7DayMissionRemain : public TimeRemain {
 public:
  static std::string FormatTimer(int secs);

  // Shows its object for as long as the event runs.
  void FollowEvent();
  void UpdateUI_Time(int time) override;

 private:
  void Hide();
};

}  // namespace Ostrel
