/*
 * Writes the seconds left of a countdown into a label. The seven-day version has its own format,
 * and also shows or hides its object with the event.
 */
#include "screens/kit/time_remain.h"

#include <fmt/core.h>

#include "framework/utilities/helper.h"
#include "data/data_manager.h"

namespace Ostrel {

void TimeRemain::UpdateUI_Time(int time) { txtTime->SetText(Framework::Helper::FormatTimer(time)); }

std::string Time7DayMissionRemain::FormatTimer(int secs) {
  constexpr int kMinute = 60;
  constexpr int kHour = 60 * kMinute;
  constexpr int kDay = 24 * kHour;
  // Whole days, then the hours of what is left: 190800 seconds are 2 days and 18000 seconds, so
  // "02D:05H".
  if (secs >= kDay) return fmt::format("{:02}D:{:02}H", secs / kDay, secs % kDay / kHour);
  if (secs >= kHour) return fmt::format("{:02}H:{:02}M", secs / kHour, secs % kHour / kMinute);
  return fmt::format("{:02}M:{:02}S", secs / kMinute, secs % kMinute);
}

void Time7DayMissionRemain::FollowEvent() {
  // At zero or less the object is hidden and no countdown starts.
  const int seconds = Progress().Game7DayMissionPrefs.SecondsLeft();
  GetObject().SetActive(seconds > 0);
  if (seconds > 0) Run(seconds, {*this, &Time7DayMissionRemain::Hide});
}

void Time7DayMissionRemain::UpdateUI_Time(int time) { txtTime->SetText(FormatTimer(time)); }

void Time7DayMissionRemain::Hide() { GetObject().SetActive(false); }

}  // namespace Ostrel
