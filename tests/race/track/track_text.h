#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "race/track/road.h"

namespace Ostrel {

// A track file with these stretches, high above the water.
inline std::string TrackText(std::string_view stretches) {
  return fmt::format(R"({{"name": "Test", "theme": "forest", "water": -90, "stretches": [{}]}})",
                     stretches);
}

inline Road RoadOf(std::string_view stretches) {
  return Road(ParseTrack(TrackText(stretches), "test.json"));
}

}  // namespace Ostrel
