#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/os/date_time.h"
#include "engine/os/files.h"

namespace Ostrel {

// One look at the machine's clocks.
struct ClockReading {
  int64_t wallTicks = 0;  // Since 1970 UTC, as the user has set it.
  int64_t bootTicks = 0;  // Since the machine started, sleep included. Nobody can set it.
  std::string bootId;     // Differs for every start of the machine.
};

ClockReading ReadMachineClocks();

// The date and time, for rules that reward the passing of days. It reads the wall clock once in
// each boot of the machine and counts on from there, so winding that forward wins nothing.
class Clock {
 public:
  explicit Clock(std::function<ClockReading()> read = ReadMachineClocks);

  // Carries the count from one launch to the next through `file`.
  void RememberIn(const Path& file);

  // Cuts the clock loose from the machine: from here on only `Advance` moves it.
  void Set(DateTime now) { supplied = now; }
  void Advance(double seconds);

  DateTime Now() const;

  // The wall clock, changes and all.
  DateTime DeviceNow() const;

 private:
  std::function<ClockReading()> read;
  int64_t wallTicksAtBoot = 0;
  std::optional<DateTime> supplied;
};

// Seconds on a clock that only runs forward, for pacing and measuring.
double SteadySeconds();

// Since the system started this process, the loading of its libraries included.
double SecondsSinceLaunch();

}  // namespace Ostrel
