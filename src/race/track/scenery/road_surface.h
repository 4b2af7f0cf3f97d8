#pragma once

#include "race/track/road.h"
#include "race/track/scenery/chunks.h"
#include "race/track/scenery/terrain.h"

namespace Ostrel {

// The deck with its walls, its verges or underside, and its tunnels.
void AddRoadBody(Chunks& chunks, const Road& road, const Terrain& terrain);
// Kerbs, lane marks, flecks, the grid, the start and finish lines and the arrows on ramps.
void AddRoadPaint(Chunks& chunks, const Road& road);
// Pillars and frames wherever the road has left the ground.
void AddRoadSupports(Chunks& chunks, const Road& road, const Terrain& terrain);
// The shadow of a prop that stands near that distance along the road.
void AddShadowOnRoad(Chunks& chunks, const Road& road, const PropModel& model, const Mat4& pose,
                     float distance);

// How much of the day reaches the road at a section: less in a tunnel.
float DaylightAt(const Road& road, const RoadSection& section);

}  // namespace Ostrel
