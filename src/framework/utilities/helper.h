#pragma once

#include <chrono>
#include <list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/os/date_time.h"
#include "engine/scene/object.h"

namespace Ostrel::Framework::Helper {

// A wait is a plain value here, so there is nothing to allocate or to share.
inline Ostrel::Wait Wait(float time) { return Ostrel::Wait(time); }
inline Ostrel::Wait WaitRealTime(float time) { return Ostrel::WaitRealTime(time); }

// The roll is compared with "at most": a rate r passes with chance (r + 1) in 100, or in 1000.
bool RandomResult_100Percent(int rate);
bool RandomResult_1000(int rate);

struct WeightedValue {
  float value = 0;
  float weight = 0;
};
// One of the values, cut to a whole number; 0 if there are none.
int RandomSystem(std::span<const WeightedValue> entries);

// In any direction, with the distance (not the area) evenly spread between the radii.
Vec2 GetRandomPos(float innerRadius, float outerRadius, Random& random = Random::Game());
Vec3 GetRandomPos3D(float innerRadius, float outerRadius, Random& random = Random::Game());

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
  for (int n = static_cast<int>(std::ranges::size(list)); n > 1;) {
    const int k = Random::Game().Range(0, n--);
    std::ranges::iter_swap(std::ranges::begin(list) + k, std::ranges::begin(list) + n);
  }
}

// "01:02:03", or "02:03" below an hour. Hours go on past 24.
std::string FormatTimer(int secs);
// "01h02m03s", or "02m03s".
std::string FormatTimerChar(int secs);
// "01h02m", or "02m".
std::string FormatTimerChar_ToMinutes(int secs);
// "00h02m".
std::string FormatTimerChar_HourAndMinutes(int secs);
// "01d:02h".
std::string FormatTimer_ToDay(int secs);

using TimeSpan = std::chrono::duration<double>;

// Whole seconds, with the fraction dropped toward zero.
int GetSecondFromTime(DateTime preTime, DateTime curTime);
int GetSecondFromTimeSpan(TimeSpan span);
TimeSpan GetTimeSpanFromSecond(int second);
// Seconds to the next midnight, from 1 to 86400.
int GetTheRestOfTheDay(DateTime curTime);
// The weekday (0 to 6) of day 1, given that of `currentDay`.
int GetStartDayInWeek(int currentDay, int currentDayInWeek);

// Puts a hyphen for each character that is no ASCII letter or digit.
std::string RemoveSpecialCharacter(std::string_view text);
Quat GetQuaternionFromDirection(const Vec3& positionA, const Vec3& positionB);
// All below `parent`, depth first.
std::vector<Ref<Object>> GetAllTransforms(const Object* parent);
// The digit pairs of a positive number, most significant first.
std::list<int> SplitNumber2(int number);

struct Gem {
  int type = 0, status = 0, right = 0, bottom = 0;
  bool operator==(const Gem&) const = default;
};
Gem GemDetail(int gem);

inline void ClearLog() {}

}  // namespace Ostrel::Framework::Helper
