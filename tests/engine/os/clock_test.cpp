/*
 * Tests dates as text and as saved numbers, and a clock that cannot be moved by changing the
 * device's time. Dates are local and their saved form is UTC, so the tests that depend on the
 * difference fix the time zone first. The clock test drives a made-up machine reading and
 * relaunches against one remembered file.
 */
#include "engine/os/clock.h"

#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace Ostrel {
namespace {

DateTime At(const char* text) { return DateTime::Parse(text).value(); }

// Two hours ahead of UTC in summer, one in winter.
class InCentralEurope : public testing::Test {
 protected:
  InCentralEurope() {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // The C library takes up a change of TZ when tzset is called.
    tzset();
  }
  ~InCentralEurope() override {
    unsetenv("TZ");
    tzset();
  }
};

TEST(DateTime, ReadsOnlyRealDates) {
  EXPECT_EQ(At("2028-02-29").AddSeconds(86'399).ToString(), "2028-02-29T23:59:59");
  // Two seconds apart, but on either side of midnight, so one calendar day.
  EXPECT_EQ(At("2027-02-01T00:00:01").CalendarDaysSince(At("2027-01-31T23:59:59")), 1);
  for (const char* text : {"", "tomorrow", "2027-02-29", "2027-13-01", "0000-01-01", "2027-1-31",
                           "2027-01-31T24:00:00", "2027-01-31T10:00", "2027-01-31T10:00:00Z"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(InCentralEurope, ASavedDateIsUtcTicksWithTheTopBitSet) {
  constexpr int64_t kTicksAt1970 = 621'355'968'000'000'000;
  // One in the morning in winter is midnight UTC. Adding the lowest int64_t sets the top bit and
  // leaves the ticks below it unchanged.
  EXPECT_EQ(At("1970-01-01T01:00:00").ToBinary(),
            std::numeric_limits<int64_t>::min() + kTicksAt1970);
  // The two times in March lie just before and just after the clocks go forward, so they need
  // different offsets.
  for (const char* text : {"2027-01-31T10:00:00", "2027-03-28T01:30:00", "2027-03-28T03:30:00",
                           "2027-07-01T00:00:00"}) {
    EXPECT_EQ(DateTime::FromBinary(At(text).ToBinary()).ToString(), text);
  }
}

TEST(DateTime, StaysInRangeWhateverASaveHolds) {
  EXPECT_EQ(DateTime::FromBinary(0), DateTime());
  EXPECT_EQ(DateTime().AddDays(-1e300), DateTime());
  for (const int64_t binary : {int64_t{-1}, std::numeric_limits<int64_t>::max()}) {
    EXPECT_EQ(DateTime::FromBinary(binary).AddDays(1e300).ToString(), "9999-12-31T23:59:59");
  }
}

TEST_F(InCentralEurope, TheClockIgnoresTheWallClockUntilTheMachineRestarts) {
  constexpr int64_t kHour = 3600 * DateTime::kTicksPerSecond;
  const TempFolder folder;
  ClockReading machine{.wallTicks = 9 * kHour, .bootTicks = kHour, .bootId = "first"};
  // Each launch is a new clock that shares nothing with the last but the file.
  const auto launch = [&] {
    Clock clock([&] { return machine; });
    clock.RememberIn(folder / "clock");
    return clock;
  };

  const Clock running = launch();
  machine.wallTicks += 50 * kHour;
  machine.bootTicks += 2 * kHour;
  // Nine hours UTC plus the two that passed since boot is 11:00, noon here. The wall clock moved
  // by 50 hours, which shows in DeviceNow alone.
  EXPECT_EQ(running.Now(), At("1970-01-01T12:00:00"));
  EXPECT_EQ(running.DeviceNow(), At("1970-01-03T12:00:00"));
  EXPECT_EQ(launch().Now(), At("1970-01-01T12:00:00"));

  machine.bootId = "second";
  // Time since boot means nothing across a restart, so the wall clock is believed again.
  EXPECT_EQ(launch().Now(), At("1970-01-03T12:00:00"));

  // Sparse, so that it takes no room, but more than there is memory to read it into.
  std::filesystem::resize_file(folder / "clock", std::uintmax_t{1} << 40);
  // The boot time stays put, so had the old reading survived the answer would still be 12:00.
  machine.wallTicks += kHour;
  EXPECT_EQ(launch().Now(), At("1970-01-03T13:00:00"));
  EXPECT_LT(std::filesystem::file_size(folder / "clock"), 100u);
}

}  // namespace
}  // namespace Ostrel
