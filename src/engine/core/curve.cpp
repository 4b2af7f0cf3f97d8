/*
 * Evaluates a curve by finding the two keys around a time and blending between them, with a
 * correction for their slopes.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/math.h"

namespace Ostrel {

Curve Curve::Line(float fromTime, float fromValue, float toTime, float toValue) {
  const float slope = toTime > fromTime ? (toValue - fromValue) / (toTime - fromTime) : 0;
  return {{fromTime, fromValue, slope}, {toTime, toValue, slope}};
}

float Curve::At(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key strictly later than `time`, so `span` below is above zero even where keys
  // share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key &from = *(next - 1), &to = *next;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  // Zero at both keys, so it leaves their values alone; it adds a steepness of `from.slope` at t =
  // 0 and `to.slope` at t = 1.
  const float bend = t * (1 - t) * ((1 - t) * from.slope - t * to.slope) * span;
  return Mix(from.value, to.value, SmoothStep(t)) + bend;
}

}  // namespace Ostrel
