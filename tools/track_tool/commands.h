#pragma once

#include <ostream>
#include <span>

#include "engine/os/files.h"
#include "race/track/road.h"

// What track_tool can do. Each throws a std::exception that says why it could not.
namespace Ostrel::TrackTool {

Road ReadTrack(const Path& file);

// Prints every fault of every file, one a line. True if there is none.
bool Check(std::span<const Path> files, std::ostream& out);
// Prints what each track costs to build and, at its heaviest, to draw.
void Measure(std::span<const Path> files, std::ostream& out);

struct SheetLayout {
  // Along the road; with none, `views` are spread over the race.
  std::vector<float> distances;
  int views = 8;
  int columns = 8;
  // Each view is this many times smaller than the game's window.
  int shrink = 2;
};

void Photograph(std::span<const Path> files, const SheetLayout& layout, const Path& picture);

// These print one point a line, as a position and a vector.
void BakeGravity(const Road& road, bool repair, std::ostream& out);
void LayOutOfRoadBoxes(const Road& road, float step, std::ostream& out);
void LayRevivalPoints(const Road& road, std::span<const float> distances, std::ostream& out);

}  // namespace Ostrel::TrackTool
