/*
 * Carries out the tool's commands on tracks read from JSON. Check, Measure and Photograph take
 * files and go through ReadTrack; the other three take a finished Road, put its map into a World
 * of their own, let an editor component work on it and print the resulting points. That World
 * lasts only as long as the command, so results are printed before it returns. Frames are stepped
 * by hand, with no waiting for real time.
 */
#include "track_tool/commands.h"

#include <chrono>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "race/layers.h"
#include "race/track/track_check.h"
#include "track_tool/gravity_baker.h"
#include "track_tool/road_markers.h"
#include "track_tool/viewer.h"

namespace Ostrel::TrackTool {
namespace {

constexpr float kFrame = 1.0f / 60;

void PrintPoint(std::ostream& out, const Vec3& at, const Vec3& vector) {
  out << fmt::format("{:.2f} {:.2f} {:.2f}  {:.2f} {:.2f} {:.2f}\n", at.x, at.y, at.z, vector.x,
                     vector.y, vector.z);
}

template <class Point>
void PrintPoses(std::ostream& out, const std::vector<Ref<Point>>& points) {
  for (const Ref<Point>& point : points) {
    PrintPoint(out, point->GetObject().Position(), point->GetObject().Forward());
  }
}

// Times reading, parsing, checking, adding the map and one first frame. The World is made before
// the clock starts, so its own setup is left out. What CheckTrack finds is ignored here; only its
// time counts.
double MillisecondsToBuild(const Path& file) {
  World world;
  const auto start = std::chrono::steady_clock::now();
  const Road road = ReadTrack(file);
  CheckTrack(road);
  AddMap(road);
  world.RunFrame(kFrame);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

std::vector<float> Viewpoints(const Road& road, const SheetLayout& layout) {
  if (!layout.distances.empty()) return layout.distances;
  std::vector<float> distances;
  distances.reserve(static_cast<std::size_t>(layout.views));
  for (int i = 0; i < layout.views; ++i) {
    // The half puts each view in the middle of its slice, so none falls on the very start or the
    // finish. With a finish line at 800 and 8 views, the distances are 50, 150 and so on up to
    // 750.
    distances.push_back(road.FinishLine() * (static_cast<float>(i) + 0.5f) /
                        static_cast<float>(layout.views));
  }
  return distances;
}

}  // namespace

Road ReadTrack(const Path& file) {
  const auto text = ReadFile(file);
  if (!text) throw JsonError(fmt::format("{}: cannot be read", file.string()));
  return Road(ParseTrack(*text, file.filename().string()));
}

bool Check(std::span<const Path> files, std::ostream& out) {
  std::vector<std::string> faults;
  for (const Path& file : files) {
    // Caught for each file, so one that can't be read or parsed becomes a single fault and the
    // rest are still checked.
    try {
      std::ranges::move(CheckTrack(ReadTrack(file)), std::back_inserter(faults));
    } catch (const JsonError& error) {
      faults.emplace_back(error.what());
    }
  }
  for (const std::string& fault : faults) out << fault << '\n';
  return faults.empty();
}

// Unlike Check, this stops at the first file that can't be read; lines already printed for earlier
// files remain.
void Measure(std::span<const Path> files, std::ostream& out) {
  for (const Path& file : files) {
    const Road road = ReadTrack(file);
    const double milliseconds = MillisecondsToBuild(file);
    const gpu::FrameCounts most = TrackViewer(road).HeaviestView();
    out << fmt::format("{} length={:.0f} build_ms={:.0f} draws={} triangles={}\n",
                       file.filename().string(), road.FinishLine() - road.StartLine(), milliseconds,
                       most.draws, most.triangles);
  }
}

void Photograph(std::span<const Path> files, const SheetLayout& layout, const Path& picture) {
  std::vector<Bitmap> views;
  for (const Path& file : files) {
    const Road road = ReadTrack(file);
    TrackViewer viewer(road);
    for (const float distance : Viewpoints(road, layout)) {
      views.push_back(viewer.Photograph(distance).Shrunk(layout.shrink));
    }
  }
  // Fewer views than columns narrow the sheet, so that no column stays empty. The views of all
  // files run on in one sequence, without a new row for each track.
  const int count = static_cast<int>(views.size()), columns = std::min(layout.columns, count);
  // Must match the size of the shrunken views, as it sets the spacing of the grid.
  const Vec2i size = TrackViewer::kSize / layout.shrink;
  // The row count is rounded up: 10 views in 8 columns give (10 + 7) / 8 = 2 rows. The last view,
  // i = 9, then lands in column 1 of row 1, both counted from zero.
  Bitmap sheet(size.x * columns, size.y * ((count + columns - 1) / columns), {0, 0, 0, 255});
  for (int i = 0; i < count; ++i) sheet.Paste(views[i], i % columns * size.x, i / columns * size.y);
  if (!sheet.SavePng(picture)) throw std::runtime_error(picture.string() + ": cannot be written");
}

void BakeGravity(const Road& road, bool repair, std::ostream& out) {
  World world;
  Map& map = AddMap(road);
  auto& baker = map.GetObject().Add<CalculateGravityEditor>();
  baker.roadSpline = map.roadSpline;
  baker.groundLayer = Mask::Road;
  baker.Calculate();
  // Comes after Calculate, which fills the list of points; the repair moves their positions and
  // leaves the gravity already stored in them.
  if (repair) baker.RepairSplinePosition();
  for (const RoadPoint& point : baker.lstRoadPoint) {
    PrintPoint(out, point.splinePoint.position, point.gravity);
  }
}

void LayOutOfRoadBoxes(const Road& road, float step, std::ostream& out) {
  World world;
  Map& map = AddMap(road);
  auto& tool = map.GetObject().AddChild("OutOfRoad").Add<CheckOutOfRoad>();
  tool.Bind(*map.roadSpline);
  tool.pointParent = tool.GetObject();
  tool.moveSpeed = step;
  tool.DestroyCheckPoint();
  // Here walked only counts the rounds, while the tool gets the step as its moveSpeed. A length of
  // 100 with a step of 30 gives four rounds, at 0, 30, 60 and 90. The step must be above zero, or
  // walked never reaches the end.
  for (float walked = 0; walked < road.Length(); walked += step) {
    tool.SpawnCheckOutOfRoadPoint();
    world.RunFrame(kFrame);
    world.RunFrame(kFrame);
  }
  PrintPoses(out, tool.lstCheckOutOfRoadPoints);
}

void LayRevivalPoints(const Road& road, std::span<const float> distances, std::ostream& out) {
  World world;
  Map& map = AddMap(road);
  auto& tool = map.GetObject().AddChild("Revival").Add<RevivalInRoad>();
  tool.Bind(*map.roadSpline);
  tool.revivalPointParent = tool.GetObject();
  // The points come out in the order of the distances. Each round moves the player, runs a frame
  // with it in the new place and only then spawns the point.
  for (const float distance : distances) {
    tool.player->SetPosition(road.At(distance).position);
    world.RunFrame(kFrame);
    tool.SpawnRivivalPoint();
  }
  PrintPoses(out, tool.lstRevivalPoint);
}

}  // namespace Ostrel::TrackTool
