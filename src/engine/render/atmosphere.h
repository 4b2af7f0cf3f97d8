#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace Ostrel {

// The light that reaches a surface facing up, sideways and down.
struct Ambient {
  Color sky{0.62f, 0.66f, 0.76f};
  Color equator{0.50f, 0.50f, 0.56f};
  Color ground{0.30f, 0.28f, 0.30f};
};

// Clear up to `start` and solid from `end`, by distance from the camera. Under a sky it has the
// horizon's colour, and otherwise the camera's background.
struct Fog {
  float start = 1e5f;
  float end = 2e5f;
};

// A ring of far silhouettes that stand on the horizon and fade into it.
struct Skyline {
  enum class Shape { Peaks, Hills, Mesas, Towers };

  Shape shape = Shape::Peaks;
  Color color;
  // Of the tallest, in degrees above the horizon.
  float height = 10;
};

struct SkyStyle {
  Color zenith = Color::Hex(0x1668D9);
  // About 20 degrees up.
  Color middle = Color::Hex(0x5FB0F2);
  Color horizon = Color::Hex(0xCDEBFA);
  // Straight down, for a world without ground. Its alpha says how far it replaces the horizon's.
  Color nadir = kClear;
  // Towards the sun or the moon, which need not be where the light comes from.
  Vec3 sunDirection{0.3f, 0.25f, 1};
  Color sunColor = Color::Hex(0xFFF4CF);
  // In degrees; 0 for none.
  float sunRadius = 7;
  int clouds = 14;
  Color cloudColor{1, 1, 1, 0.9f};
  int stars = 0;
  // Curtains of northern lights, from their lower hem upward; clear for none.
  Color auroraHem = kClear;
  Color auroraTop = kClear;
  // Farthest first.
  std::vector<Skyline> skylines;
  std::uint64_t seed = 1;
};

// Everything beyond the fog, as geometry round the camera: it is right however the camera turns.
class Sky {
 public:
  explicit Sky(SkyStyle style);

  const SkyStyle& Style() const { return style; }
  const Mesh& Dome() const { return *dome; }
  // Stars, sun, clouds and skylines, to be blended over the dome in their order.
  const Mesh& Features() const { return *features; }

 private:
  SkyStyle style;
  MeshPtr dome;
  MeshPtr features;
};

struct Atmosphere {
  Ambient ambient;
  Fog fog;
  // With none, cameras show their background colour and gloss mirrors the ambient colours.
  std::shared_ptr<const Sky> sky;
};

}  // namespace Ostrel
