/*
 * Gathers small calculations for game code: plain and weighted dice, timer texts, calendar
 * arithmetic, text clean-up and number splitting. The hour and minute formats share TimerDigits,
 * which cuts the seconds up once so that each format only picks its parts. Nothing here keeps
 * state of its own, but the dice draw from Random::Game(), or from a generator passed in, and so
 * advance it.
 */
#include "framework/utilities/helper.h"

#include <fmt/core.h>

namespace Ostrel::Framework::Helper {
namespace {

constexpr int kMinute = 60, kHour = 3600, kDay = 86400;

// Two digits at least, with a sign in front of them.
std::string Padded(int number) {
  return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

// 3725 seconds give 01, 02 and 05; below an hour hasHours is false, though hours still holds 00.
struct TimerDigits {
  explicit TimerDigits(int secs)
      : hasHours(secs / kHour != 0),
        hours(Padded(secs / kHour)),
        minutes(Padded(secs % kHour / kMinute)),
        seconds(Padded(secs % kMinute)) {}

  std::string HoursIfAny(char unit) const { return hasHours ? hours + unit : ""; }

  bool hasHours;
  std::string hours, minutes, seconds;
};

void CollectBelow(const Object& parent, std::vector<Ref<Object>>& found) {
  for (Object& child : parent.Children()) {
    found.emplace_back(child);
    CollectBelow(child, found);
  }
}

}  // namespace

bool RandomResult_100Percent(int rate) { return Random::Game().Range(0, 100) <= rate; }

bool RandomResult_1000(int rate) { return Random::Game().Range(0, 1000) <= rate; }

int RandomSystem(std::span<const WeightedValue> entries) {
  if (entries.empty()) return 0;
  float total = 0;
  for (const WeightedValue& entry : entries) total += entry.weight;

  // With weights 1 and 3, a roll of 0.5 picks the first entry and a roll of 1 the second, since
  // the sum must exceed the roll.
  const float roll = Random::Game().Range(0.0f, total);
  float sum = 0;
  for (const WeightedValue& entry : entries) {
    sum += entry.weight;
    if (sum > roll) return ToInt(entry.value);
  }
  // Reached when no sum exceeds the roll, as when all weights are zero.
  return ToInt(entries.front().value);
}

Vec2 GetRandomPos(float innerRadius, float outerRadius, Random& random) {
  const float angle = random.Range(0.0f, 2 * kPi);
  return Vec2(std::cos(angle), std::sin(angle)) * random.Range(innerRadius, outerRadius);
}

Vec3 GetRandomPos3D(float innerRadius, float outerRadius, Random& random) {
  const Vec3 direction = random.Direction();
  return direction * random.Range(innerRadius, outerRadius);
}

std::string FormatTimer(int secs) {
  const TimerDigits time(secs);
  return fmt::format("{}{}:{}", time.HoursIfAny(':'), time.minutes, time.seconds);
}

std::string FormatTimerChar(int secs) {
  const TimerDigits time(secs);
  return fmt::format("{}{}m{}s", time.HoursIfAny('h'), time.minutes, time.seconds);
}

std::string FormatTimerChar_ToMinutes(int secs) {
  const TimerDigits time(secs);
  return fmt::format("{}{}m", time.HoursIfAny('h'), time.minutes);
}

std::string FormatTimerChar_HourAndMinutes(int secs) {
  const TimerDigits time(secs);
  return fmt::format("{}h{}m", time.hours, time.minutes);
}

std::string FormatTimer_ToDay(int secs) {
  return fmt::format("{}d:{}h", Padded(secs / kDay), Padded(secs % kDay / kHour));
}

int GetSecondFromTime(DateTime preTime, DateTime curTime) {
  return ToInt(curTime.SecondsSince(preTime));
}

int GetSecondFromTimeSpan(TimeSpan span) { return ToInt(span.count()); }

TimeSpan GetTimeSpanFromSecond(int second) { return TimeSpan(second); }

int GetTheRestOfTheDay(DateTime curTime) {
  return kDay - GetSecondFromTime(curTime.Date(), curTime);
}

int GetStartDayInWeek(int currentDay, int currentDayInWeek) {
  const int stepsBack = (std::max(currentDay, 1) - 1) % 7;
  // For day 10 on weekday 3, stepsBack is 2 and the answer 1. Adding 14 keeps the sum from going
  // negative, which % would carry into the result.
  return (currentDayInWeek % 7 - stepsBack + 14) % 7;
}

std::string RemoveSpecialCharacter(std::string_view text) {
  std::string plain;
  for (const char c : text) {
    // Later bytes of a UTF-8 character add nothing, so it costs one hyphen however long it is:
    // "Zoë 7" becomes "Zo--7".
    const bool continuesCharacter = (c & 0xC0) == 0x80;
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!continuesCharacter) plain += kept ? c : '-';
  }
  return plain;
}

Quat GetQuaternionFromDirection(const Vec3& positionA, const Vec3& positionB) {
  return LookRotation(positionB - positionA);
}

std::vector<Ref<Object>> GetAllTransforms(const Object* parent) {
  std::vector<Ref<Object>> found;
  // A null parent gives an empty list; the parent itself is not in it.
  if (parent) CollectBelow(*parent, found);
  return found;
}

std::list<int> SplitNumber2(int number) {
  std::list<int> pairs;
  // 12345 becomes 1, 23, 45; zero and negative numbers give an empty list.
  for (; number > 0; number /= 100) pairs.push_front(number % 100);
  return pairs;
}

// 12345 gives type 12, status 3, right 4 and bottom 5.
Gem GemDetail(int gem) { return {gem / 1000, gem % 1000 / 100, gem % 100 / 10, gem % 10}; }

}  // namespace Ostrel::Framework::Helper
