#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel {

struct CalendarDate {
  int year = 1;
  int month = 1;
  int day = 1;
};

// What a calendar and a clock on the player's wall show: a local time in the years 1 to 9999.
// Anything that would leave that range stops at its end.
class DateTime {
 public:
  // A tick is 100 ns.
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kSecondsPerDay = 86'400;
  static constexpr int64_t kTicksPerDay = kSecondsPerDay * kTicksPerSecond;

  // Midnight at the start of the year 1.
  constexpr DateTime() = default;

  // Reads "2027-01-31" or "2027-01-31T10:00:00".
  static std::optional<DateTime> Parse(std::string_view text);

  // The local time at a moment given in ticks since 1970-01-01 UTC.
  static DateTime FromUnixTicks(int64_t unixTicks);

  // The saved form: UTC ticks since 0001-01-01, with the top bit set to mark a local time.
  // 0 reads as `DateTime()`.
  static DateTime FromBinary(int64_t binary);
  int64_t ToBinary() const;

  // Local ticks since 0001-01-01.
  int64_t Ticks() const { return ticks; }

  // Midnight at the start of this day.
  DateTime Date() const { return DateTime(ticks - ticks % kTicksPerDay); }

  CalendarDate Calendar() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

  // Both are negative when `earlier` is in fact later.
  double SecondsSince(DateTime earlier) const;
  int CalendarDaysSince(DateTime earlier) const;

  // "2027-01-31T10:00:00".
  std::string ToString() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(int64_t ticks);

  int64_t ticks = 0;
};

}  // namespace Ostrel
