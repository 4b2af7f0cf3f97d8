/*
 * Converts between ticks, calendar fields, text and the saved 64-bit form, all around one count of
 * local ticks since the year 1. The private constructor clamps that count, so a result out of
 * range stops at the first or last tick. UTC moments pass through `ZoneOffsetAt` on their way in
 * and out, so those conversions depend on the machine's time zone.
 */
#include "engine/os/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

namespace Ostrel {
namespace {

constexpr int64_t kDaysBefore1970 = 719'162;
constexpr int64_t kTicksBefore1970 = kDaysBefore1970 * DateTime::kTicksPerDay;
constexpr int64_t kMaxTicks = 3'652'059 * DateTime::kTicksPerDay - 1;

constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr uint64_t kTickBits = (uint64_t{1} << 62) - 1;

// How far local time is ahead of UTC at a moment in UTC ticks since the year 1.
int64_t ZoneOffsetAt(int64_t utcTicks) {
  const std::time_t moment = (utcTicks - kTicksBefore1970) / DateTime::kTicksPerSecond;
  std::tm local{};
  if (localtime_r(&moment, &local) == nullptr) return 0;
  return local.tm_gmtoff * DateTime::kTicksPerSecond;
}

// Whether `text` is `pattern` with a digit in place of each 0.
bool HasShape(std::string_view text, std::string_view pattern) {
  // Texts of different lengths are unequal, so a match also vouches for the fixed positions that
  // `Parse` reads.
  return std::ranges::equal(text, pattern, [](char found, char wanted) {
    return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
  });
}

int NumberAt(std::string_view text, size_t start, size_t digits) {
  int number = 0;
  // A text that ends before `start` gives 0, so "2027-01-31" reads as midnight.
  for (size_t i = start; i < std::min(start + digits, text.size()); ++i) {
    number = number * 10 + (text[i] - '0');
  }
  return number;
}

}  // namespace

DateTime::DateTime(int64_t ticks) : ticks(std::clamp<int64_t>(ticks, 0, kMaxTicks)) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  if (!HasShape(text, "0000-00-00") && !HasShape(text, "0000-00-00T00:00:00")) return std::nullopt;
  const int year = NumberAt(text, 0, 4);
  const auto date = std::chrono::year(year) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
  const int hour = NumberAt(text, 11, 2);
  const int minute = NumberAt(text, 14, 2);
  const int second = NumberAt(text, 17, 2);
  // `ok` turns down days such as 02-30 but accepts the year 0, which lies before the first tick.
  if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

  const int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kDaysBefore1970;
  return DateTime(days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond);
}

DateTime DateTime::FromUnixTicks(int64_t unixTicks) {
  // Clamped before the addition, which could overflow near the ends of int64_t.
  const int64_t utc = std::clamp(unixTicks, -kTicksBefore1970, kMaxTicks) + kTicksBefore1970;
  return DateTime(utc + ZoneOffsetAt(utc));
}

DateTime DateTime::FromBinary(int64_t binary) {
  const auto bits = static_cast<uint64_t>(binary);
  const auto stored = static_cast<int64_t>(bits & kTickBits);
  return (bits & kLocalBit) != 0 ? FromUnixTicks(stored - kTicksBefore1970) : DateTime(stored);
}

int64_t DateTime::ToBinary() const {
  // The offset depends on the moment being sought: a first guess settles which one applies.
  const int64_t guess = ticks - ZoneOffsetAt(ticks);
  // In a zone that goes from -5 h to -4 h at 07:00 UTC, local 04:00 that day is first looked up as
  // 04:00 UTC and gives -5 h, so the guess is 09:00 UTC. There -4 h applies, and the result is
  // 08:00 UTC.
  const int64_t utc = std::max<int64_t>(ticks - ZoneOffsetAt(guess), 0);
  return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalBit);
}

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  constexpr auto kLongest = static_cast<double>(kMaxTicks);
  // Infinite or huge values must be clamped before llround, which can't represent them. The sum of
  // two counts up to kMaxTicks still fits in int64_t.
  return DateTime(ticks + std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest)));
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

int DateTime::CalendarDaysSince(DateTime earlier) const {
  // Each side is cut to whole days before subtracting, so 23:59 to 00:01 counts as one day.
  return static_cast<int>(ticks / kTicksPerDay - earlier.ticks / kTicksPerDay);
}

CalendarDate DateTime::Calendar() const {
  const std::chrono::days days(ticks / kTicksPerDay - kDaysBefore1970);
  const std::chrono::year_month_day date{std::chrono::sys_days(days)};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::string DateTime::ToString() const {
  const CalendarDate date = Calendar();
  const int64_t seconds = ticks % kTicksPerDay / kTicksPerSecond;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day,
                     seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace Ostrel
