#pragma once

#include "race/track/road.h"
#include "race/track/scenery/chunks.h"
#include "race/track/scenery/terrain.h"

namespace Ostrel {

// Stands the props along a road: the gantries and signs that every track has, the landmarks of its
// file, and the belts of its theme. None is in the way of the road.
void PlantProps(Chunks& chunks, const Road& road, const Terrain& terrain);

}  // namespace Ostrel
