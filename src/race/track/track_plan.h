#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "race/traps/catalogue.h"

namespace Ostrel {

struct Prop;
struct Theme;

// A trap or a group of decor, as a track file places it.
struct PlannedPiece {
  // Its distance counts from the start of its stretch until a Road has placed it.
  PiecePlan plan;
  // At the level of the track's water, whatever its height says.
  bool onWater = false;
  // The file and the place in it.
  std::string where;
};

// A single prop put by hand, across the road, beside it or in the air.
struct Landmark {
  bool SpansRoad() const { return offset == 0 && height == 0; }
  bool StandsOnGround() const { return offset != 0 && height == 0; }

  const Prop* prop = nullptr;
  float at = 0;
  float offset = 0;
  float height = 0;
  float size = 1;
  float turn = 0;
  std::string where;
};

// What a stretch takes from the head of the file unless it says otherwise.
struct StretchStyle {
  // `side` is negative for the left.
  bool HasWall(float side) const { return side < 0 ? leftWall : rightWall; }

  float width = 14;
  bool leftWall = true;
  bool rightWall = true;
  // How far the land to the left and to the right lies above the road, or below it.
  Vec2 land{0, 0};
  // How far the ground falls away under the road.
  float bridge = 0;
  // One of the theme's sets of scenery.
  std::string scenery;
};

struct Stretch {
  enum class Shape { Plain, Loop, Corkscrew, Jump };

  // A jump is a ramp, the gap and a landing.
  static constexpr float kRampLength = 40;
  static constexpr float kLandingLength = 88;

  Shape shape = Shape::Plain;
  float length = 0;
  // Degrees to the right over the whole stretch.
  float turn = 0;
  // The slope, and the lean to the right, that the stretch ends with.
  float pitch = 0;
  float roll = 0;
  // A lean to the right that comes and goes within the stretch.
  float bank = 0;
  // Height gained on top of what the pitch gives, and the height of a hill in the middle.
  float rise = 0;
  float hump = 0;
  // The way a loop steps aside or a corkscrew winds: -1 left, 1 right.
  float side = 0;
  float gap = 0;
  bool tunnel = false;
  StretchStyle style;
  std::vector<PlannedPiece> pieces;
  std::vector<Landmark> landmarks;
  std::string where;
};

// A track file, read. docs/tracks.md describes the format.
struct TrackPlan {
  std::string name;
  const Theme* theme = nullptr;
  // Scatters the hills and the scenery.
  std::uint64_t seed = 1;
  // The level of the theme's water, measured from the starting grid.
  float water = 0;
  // The first holds the grid and the last is the run-out: the reader adds those two.
  std::vector<Stretch> stretches;
};

inline constexpr std::size_t kMostTrackBytes = 256 * 1024;

// The text may come from anywhere. Throws a JsonError with the file, the place and the reason.
TrackPlan ParseTrack(std::string_view text, const std::string& fileName);

}  // namespace Ostrel
