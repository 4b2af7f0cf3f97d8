/*
 * Maps time to eased progress from one table of In curves; Eased derives the Out and InOut forms
 * by arithmetic on the enumerator's value.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace Ostrel {
namespace {

// Four parabolic arcs, growing towards t = 1. At t = 0.5, x is 1.375 and the second-largest arc
// gives 0.25 - 0.125 * 0.125 = 0.234375.
float Bounce(float t) {
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float height) { return height - (x - middle) * (x - middle); };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1.0f / 4);
  return x < 2.5f ? arc(2.25f, 1.0f / 16) : arc(2.625f, 1.0f / 64);
}

// The In form of each family, in the order of the enumeration. Out and InOut are its mirrors.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // OutCubic is 8, so index is 7: 7 / 3 = 2 picks the cubic and 7 % 3 = 1 the Out form. New
  // families must therefore add three enumerators, in the table's order.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Ostrel
