#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atmosphere.h"
#include "race/track/scenery/prop.h"

namespace Ostrel {

struct Daylight {
  // The way the light travels.
  Vec3 direction{0, -1, 0};
  Color color;
  float intensity = 1;
  Ambient ambient;

  // All the light on a face that looks along the unit `normal`.
  Vec3 On(const Vec3& normal) const;
};

struct RoadStyle {
  Color surface, line, kerb, kerbStripe;
  Color wall, wallStripe, trim;
  // The underside and the supports.
  Color frame;
  Color verge;
  Color tunnel, tunnelLamp, tunnelRoof;
  // From 0 to 1: how far the road shows in its own colours, whatever the light.
  float glow = 0;
};

struct GroundStyle {
  // Level ground is a patchwork of the first two, and turns into `high` well above the road.
  Color low, patch, high, cliff, shore;
  // The height of the rolling hills away from the road.
  float hills = 0;
};

struct WaterStyle {
  Color foam, shallow, deep;
};

// One kind of scenery, strewn along both sides of the road.
struct Belt {
  enum class Footing { Land, Water, Air, Edge, Span };

  std::vector<const Prop*> props;
  Footing footing = Footing::Land;
  // Along the road, on each side.
  float every = 0;
  // From the road's edge outward.
  Vec2 offset{0};
  Vec2 size{1};
  // Above the road, for what floats in the air.
  Vec2 height{0};
  // On the right of the road, from facing the oncoming cars; without it, any way at all.
  std::optional<float> turn;
  // At even steps, in pairs.
  bool lined = false;
};

// The look of a track, from assets/themes.
struct Theme {
  std::vector<std::string_view> SceneryNames() const;

  SkyStyle sky;
  Fog fog;
  Daylight light;
  RoadStyle road;
  GroundStyle ground;
  WaterStyle water;
  Palette palette;
  // What stands along every stretch, and the sets that a stretch chooses from.
  std::vector<Belt> backdrop;
  std::map<std::string, std::vector<Belt>> scenery;
  std::string usualScenery;
};

// All are read from the packed assets on first use.
const std::map<std::string, Theme>& Themes();
// Fails at the name's place if there is no such theme.
const Theme& ReadThemeName(const JsonReader& name);

}  // namespace Ostrel
