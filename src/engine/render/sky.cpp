/*
 * Builds the two meshes of a sky from its style: a dome with the colour gradient, and the features
 * drawn over it. Vertices are directions from the eye, not places. Features are added from back to
 * front, as stars, aurora, sun, clouds and skylines, because the sky is drawn without writing
 * depth and a later triangle covers an earlier one. All chance comes from one generator seeded by
 * the style, so an extra draw from it changes whatever is added afterwards.
 */
#include <array>
#include <utility>

#include "engine/core/random.h"
#include "engine/render/atmosphere.h"
#include "engine/render/mesh_builder.h"

namespace Ostrel {
namespace {

constexpr float kMiddleElevation = 20;
constexpr float kZenithElevation = 58;

// Bearing from +Z towards +X and elevation, both in degrees.
Vec3 Toward(const Vec2& angles) {
  const float bearing = Radians(angles.x), elevation = Radians(angles.y);
  return {std::sin(bearing) * std::cos(elevation), std::sin(elevation),
          std::cos(bearing) * std::cos(elevation)};
}

Color GradientAt(const SkyStyle& style, float elevation) {
  if (elevation < 0) {
    // The alpha of the nadir colour is a strength, not an opacity: at -22.5 degrees an alpha of
    // 0.5 gives a share of 0.25.
    return Lerp(style.horizon, style.nadir.WithAlpha(1), -elevation / 45 * style.nadir.a);
  }
  const float low = InverseLerp(0, kMiddleElevation, elevation);
  const float high = InverseLerp(kMiddleElevation, kZenithElevation, elevation);
  return Mix(Mix(style.horizon, style.middle, low * (1.35f - 0.35f * low)), style.zenith,
             high * (1.5f - 0.5f * high));
}

struct Point {
  Vec3 direction;
  Color color;
};

// Joins two rows of equally many points.
void AddBand(MeshBuilder& mesh, const std::vector<Point>& lower, const std::vector<Point>& upper) {
  // Both rows need the same length. Each step adds two vertices, so low - 2 and high - 2 are the
  // pair before.
  for (std::size_t i = 0; i < lower.size(); ++i) {
    const std::uint32_t low = mesh.AddVertex({lower[i].direction, kUp, {lower[i].color}});
    const std::uint32_t high = mesh.AddVertex({upper[i].direction, kUp, {upper[i].color}});
    if (i == 0) continue;
    // Where a row shrinks to a point, as at the zenith or the sun's centre, one of the two
    // triangles has no area and is left out.
    if (upper[i].direction != upper[i - 1].direction) mesh.AddTriangle(low - 2, high - 2, high);
    if (lower[i].direction != lower[i - 1].direction) mesh.AddTriangle(low - 2, high, low);
  }
}

// The closed circle `radius` degrees away from `center`.
std::vector<Point> Circle(const Vec3& center, float radius, const Color& color, int sides) {
  const Quat facing = LookRotation(center);
  std::vector<Point> circle;
  for (int i = 0; i <= sides; ++i) {
    // The last angle wraps to 0, so the circle closes on exactly its first point.
    const float angle = 2 * kPi * (i % sides) / sides;
    const Vec2 aside = Vec2(std::cos(angle), std::sin(angle)) * std::sin(Radians(radius));
    circle.push_back({facing * Vec3(aside, std::cos(Radians(radius))), color});
  }
  return circle;
}

MeshPtr BuildDome(const SkyStyle& style) {
  constexpr int kSides = 16;
  // Rings stand closest just above the horizon, and at 0, 20 and 58, where the parts of the
  // gradient meet; between rings the colour is linear.
  constexpr std::array<float, 10> kElevations{-90, -45, 0, 6, 13, 20, 31, 44, 58, 90};
  const auto ring = [&](float elevation) {
    return Circle(kUp, 90 - elevation, GradientAt(style, elevation), kSides);
  };
  MeshBuilder mesh;
  for (std::size_t i = 1; i < kElevations.size(); ++i) {
    AddBand(mesh, ring(kElevations[i - 1]), ring(kElevations[i]));
  }
  return mesh.Build();
}

void AddStars(MeshBuilder& mesh, int count, Random& random) {
  for (int i = 0; i < count; ++i) {
    // The arcsine of an even height spreads the stars evenly over the sphere; the lowest are near
    // 7 degrees.
    const float elevation = Degrees(std::asin(random.Range(0.12f, 1.0f)));
    const Vec3 at = Toward({random.Range(0.0f, 360.0f), elevation});
    const float brightness = random.Value() * InverseLerp(0, 30, elevation);
    const auto corners = Circle(at, 0.13f + 0.12f * brightness * brightness, kWhite, 4);
    mesh.Use(kWhite.WithAlpha(0.25f + 0.75f * brightness));
    mesh.Quad(corners[0].direction, corners[1].direction, corners[2].direction,
              corners[3].direction);
  }
}

void AddAurora(MeshBuilder& mesh, const SkyStyle& style, float elevation, Random& random) {
  constexpr int kSteps = 60;
  const float phase = random.Range(0.0f, 2 * kPi);
  std::array<std::vector<Point>, 3> rows;
  for (int i = 0; i <= kSteps; ++i) {
    const float bearing = 360.0f * i / kSteps, angle = Radians(bearing);
    // The sines run 4, 11 and 5 whole waves round the sky and kSteps is even, so the curtain meets
    // itself at 360 degrees.
    const float hem =
        elevation + 6 * std::sin(4 * angle + phase) + 2 * std::sin(11 * angle - phase);
    // Every other step is dimmer and shorter, which makes rays. The strength lies between 0.216
    // and 1, so they are about 4 to 20 degrees tall.
    const float strength = (i % 2 == 0 ? 1 : 0.72f) * (0.65f + 0.35f * std::sin(5 * angle + phase));
    rows[0].push_back({Toward({bearing, hem - 1.2f}), style.auroraHem.WithAlpha(0)});
    rows[1].push_back({Toward({bearing, hem}), style.auroraHem.WithAlpha(strength * 0.8f)});
    rows[2].push_back({Toward({bearing, hem + 20 * strength}), style.auroraTop.WithAlpha(0)});
  }
  AddBand(mesh, rows[0], rows[1]);
  AddBand(mesh, rows[1], rows[2]);
}

void AddSun(MeshBuilder& mesh, const SkyStyle& style) {
  constexpr int kSides = 28;
  // Radius in sun radii, and opacity.
  constexpr std::array<Vec2, 6> kRings{
      {{0, 1}, {1, 1}, {1.08f, 0.42f}, {1.4f, 0.22f}, {2, 0.07f}, {2.7f, 0}}};
  // With a sunRadius of 3 the full disc ends at 3 degrees, its edge falls to 0.42 by 3.24 and the
  // glow is gone at 8.1.
  const auto ring = [&](const Vec2& at) {
    const Color color = style.sunColor.WithAlpha(style.sunColor.a * at.y);
    return Circle(style.sunDirection, style.sunRadius * at.x, color, kSides);
  };
  for (std::size_t i = 1; i < kRings.size(); ++i)
    AddBand(mesh, ring(kRings[i - 1]), ring(kRings[i]));
}

// A flat-bottomed heap of round puffs, biggest in the middle.
void AddCloud(MeshBuilder& mesh, const SkyStyle& style, const Vec2& base, float width,
              Random& random) {
  constexpr int kStepsPerPuff = 5;
  const int puffs = random.Range(3, 6);
  const Color under =
      Mix(style.cloudColor, GradientAt(style, base.y), 0.3f).WithAlpha(style.cloudColor.a * 0.8f);
  const Quat facing = LookRotation(Toward(base));
  std::vector<Point> lower, upper;
  const auto add = [&](float x, float y) {
    const float scale = Radians(width);
    // These are not unit vectors; the sky is projected with w = 0, where the length cancels out.
    lower.push_back({facing * Vec3((x - 0.5f) * scale, 0, 1), under});
    upper.push_back({facing * Vec3((x - 0.5f) * scale, y * scale, 1),
                     Lerp(under, style.cloudColor, y / 0.16f)});
  };
  const float lean = random.Range(0.7f, 1.4f);
  const auto joint = [&](int i) {
    const float x = std::pow(static_cast<float>(i) / puffs, lean);
    // In floats the sine of pi can fall just below zero, and its power of 1.5 would be NaN.
    return Vec2(x, 0.17f * std::pow(std::max(std::sin(x * kPi), 0.0f), 1.5f));
  };
  for (int puff = 0; puff < puffs; ++puff) {
    const Vec2 from = joint(puff), to = joint(puff + 1);
    const Vec2 bulge = Vec2(from.y - to.y, to.x - from.x) * random.Range(0.22f, 0.34f);
    for (int step = 0; step < kStepsPerPuff; ++step) {
      // Runs from 0.1 pi towards 0.9 pi; the end is left to the next puff's first step, or to the
      // final add(1, 0).
      const float angle = kPi * (0.1f + 0.8f * step / kStepsPerPuff);
      const float along = 0.5f - 0.5f * std::cos(angle) / std::cos(0.1f * kPi);
      // The sines differ by 0.69 at the top of the puff, and 1.45 brings that back to one whole
      // bulge.
      const Vec2 at =
          Mix(from, to, along) + bulge * (std::sin(angle) - std::sin(0.1f * kPi)) * 1.45f;
      add(std::clamp(at.x, from.x, to.x), at.y);
    }
  }
  add(1, 0);
  AddBand(mesh, lower, upper);
}

// The next few corners of a skyline's top edge: each a step in bearing and a height from 0 to 1.
std::vector<Vec2> NextLandmark(Skyline::Shape shape, Random& random) {
  const auto any = [&](float min, float max) { return random.Range(min, max); };
  const float top = any(0.5f, 1), low = any(0.15f, 0.4f);
  switch (shape) {
    case Skyline::Shape::Peaks:
      return {{any(3, 7), Mix(low, top, any(0.5f, 0.8f))},
              {any(3, 6), top},
              {any(2, 6), Mix(low, top, any(0.3f, 0.6f))},
              {any(4, 8), low}};
    case Skyline::Shape::Mesas:
      return {{any(2, 8), 0.15f},        {2.5f, top * 0.45f}, {0.7f, top},
              {any(3, 12), top * 0.97f}, {0.8f, top * 0.5f},  {3, 0.15f}};
    case Skyline::Shape::Towers:
      // Steps of 0.01 are the sheer walls, which AddSkyline tells by their being under 0.1.
      return {{0.01f, top * 0.85f}, {any(0.4f, 0.9f), top * 0.85f},
              {0.01f, top},         {any(1.5f, 3), top},
              {0.01f, low * 1.5f},  {any(1.5f, 4), low * 1.5f}};
    case Skyline::Shape::Hills:
      break;
  }
  // Eight steps make one full cosine wave: it peaks at i = 4 and returns to 0.3, where the next
  // hill begins.
  const float step = any(3, 6);
  std::vector<Vec2> hill;
  for (int i = 1; i <= 8; ++i)
    hill.emplace_back(step, Mix(0.3f, top, 0.5f - 0.5f * std::cos(kPi * i / 4)));
  return hill;
}

void AddSkyline(MeshBuilder& mesh, const SkyStyle& style, const Skyline& skyline, Random& random) {
  std::vector<Vec2> edge{{0, 0.3f}};
  while (edge.back().x < 360) {
    for (const Vec2& next : NextLandmark(skyline.shape, random)) {
      edge.emplace_back(edge.back().x + next.x, next.y);
    }
  }
  edge.front().y = edge.back().y;
  // The lowest part melts into the fog, where the ground ends.
  const float haze = skyline.height * 0.14f;
  const Color hazy = Mix(style.horizon, skyline.color, 0.6f);
  std::vector<Point> waist, top;
  for (std::size_t i = 0; i < edge.size(); ++i) {
    // A sheer side has no width, and so needs no triangles.
    if (i > 0 && edge[i].x - edge[i - 1].x < 0.1f) {
      AddBand(mesh, std::exchange(waist, {}), std::exchange(top, {}));
    }
    // Landmarks can overshoot the full turn and are squeezed to fit: with a total of 372, 186
    // becomes 180.
    const float bearing = edge[i].x * 360 / edge.back().x;
    // The waist lies at 0.112 of the height and the lowest landmark corner at 0.15, so the top
    // edge stays above it.
    waist.push_back({Toward({bearing, haze * 0.8f}), hazy});
    top.push_back({Toward({bearing, skyline.height * edge[i].y}),
                   Lerp(hazy, skyline.color, (edge[i].y - 0.14f) / 0.7f)});
  }
  AddBand(mesh, waist, top);
  constexpr int kSides = 20;
  AddBand(mesh, Circle(kUp, 90.2f, style.horizon, kSides), Circle(kUp, 90 - haze, hazy, kSides));
}

MeshPtr BuildFeatures(const SkyStyle& style) {
  Random random(style.seed);
  MeshBuilder mesh;
  AddStars(mesh, style.stars, random);
  if (style.auroraHem.a > 0) {
    for (const float elevation : {19.0f, 33.0f}) AddAurora(mesh, style, elevation, random);
  }
  if (style.sunRadius > 0) AddSun(mesh, style);
  for (int i = 0; i < style.clouds; ++i) {
    // Each cloud starts in its own slice: with six, a slice is 60 degrees and the cloud lies
    // within the first 36.
    const float bearing = 360 * (i + random.Range(0.0f, 0.6f)) / style.clouds;
    const float elevation = 11 + 11.0f * (i % 3) + random.Range(0.0f, 6.0f);
    AddCloud(mesh, style, {bearing, elevation}, random.Range(14.0f, 23.0f), random);
  }
  for (const Skyline& skyline : style.skylines) AddSkyline(mesh, style, skyline, random);
  return mesh.Build();
}

}  // namespace

// Both meshes are built from the member, not from the moved-from argument, so style must be
// declared before them.
Sky::Sky(SkyStyle skyStyle)
    : style(std::move(skyStyle)), dome(BuildDome(style)), features(BuildFeatures(style)) {}

}  // namespace Ostrel
