#pragma once

#include <array>

#include "race/track/road.h"

// Where a race begins and from where its end is watched, the same on every track.
namespace Ostrel {

struct GridSlot {
  // To the right of the road's centre, and along the road.
  float offset;
  float distance;
};

// The player's slot comes first. It is at the back, where the home screen shows the whole field,
// and has the middle lane to itself because the computer cars hold their line at first.
inline constexpr std::array<GridSlot, 6> kGrid{
    {{0, 32}, {-3.8f, 38}, {3.8f, 42}, {-3.8f, 47}, {3.8f, 51}, {-3.8f, 56}}};

inline Vec3 FinishCameraPosition(const Road& road) {
  const RoadSection section = road.At(road.FinishLine() + 130);
  return section.At(0, 5.5f);
}

}  // namespace Ostrel
