#pragma once

#include "engine/scene/object.h"
#include "race/track/road.h"

namespace Ostrel {

// Adds what cars feel of a road: its surface, its walls, the water below and the run-ups to its
// jumps.
void BuildRoadColliders(Object& parent, const Road& road);

}  // namespace Ostrel
