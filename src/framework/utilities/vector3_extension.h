/*
 * Compares vectors by squared distance, which spares the square root, and rounds them component by
 * component. Both comparisons count the limit itself as a match.
 */
#pragma once

#include "engine/core/math.h"

namespace Ostrel::Framework::Vector3Extension {

enum class MidpointRounding { ToEven, AwayFromZero };

// `epsilon` bounds the squared distance.
inline bool Compare(const Vec3& a, const Vec3& b, double epsilon) {
  return SquaredLength(a - b) <= epsilon;
}

inline bool InsideCircle(const Vec3& v, const Vec3& center, float radius) {
  return SquaredLength(v - center) <= radius * radius;
}

// Each component to `digit` decimals.
template <int Length>
glm::vec<Length, float> Round(glm::vec<Length, float> vector, int digit,
                              MidpointRounding rounding = MidpointRounding::ToEven) {
  const double unit = std::pow(10.0, std::clamp(digit, 0, 15));
  for (int i = 0; i < Length; ++i) {
    const double scaled = vector[i] * unit;
    const bool toEven = rounding == MidpointRounding::ToEven;
    // 2.5 to no decimals becomes 2 with ToEven and 3 with AwayFromZero; nearbyint gives this only
    // in the default rounding mode.
    vector[i] = static_cast<float>((toEven ? std::nearbyint(scaled) : std::round(scaled)) / unit);
  }
  return vector;
}

}  // namespace Ostrel::Framework::Vector3Extension
