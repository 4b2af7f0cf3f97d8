#pragma once

#include <string>
#include <vector>

#include "race/track/road.h"

namespace Ostrel {

// Every way in which a track could not be raced fairly, each as "file: place: reason".
// docs/tracks.md lists the rules.
std::vector<std::string> CheckTrack(const Road& road);

}  // namespace Ostrel
