/*
 * Gathers baked geometry into meshes keyed by place and hands them to the scene as renderers with
 * a range. Small and middling things are filed by distance along the road, towering ones by square
 * on the ground, and their windows by longer stretches of road. Callers fill the meshes through
 * At, TileAt and AddProp. Attach comes last and once, since building a mesh empties it.
 */
#include "race/track/scenery/chunks.h"

#include <array>

#include "engine/render/mesh_renderer.h"
#include "race/track/scenery/noise.h"

namespace Ostrel {
namespace {

// Along the road.
constexpr float kSmallChunk = 40;
constexpr float kLargeChunk = 64;
constexpr float kWindowChunk = 192;
// How far off each reach ends.
constexpr std::array<float, 4> kRanges{48, 104, 70, 300};
constexpr float kFineTileRange = 210;
// Beyond this share of its depth the fog leaves too little to be worth drawing.
constexpr float kLastOfFog = 0.86f;
// The heights from which a prop is no longer small, and from which it towers.
constexpr float kLargeHeight = 8;
constexpr float kToweringHeight = 76;

// The table is indexed by the value of the enumerator, so it must keep the order of Reach.
float RangeOf(Chunks::Reach reach) { return kRanges.at(static_cast<std::size_t>(reach)); }

// Rounds down rather than towards zero, so -1 falls in step -1 and the chunks on either side of
// zero stay apart.
int Step(float value, float length) { return ToInt(std::floor(value / length)); }

MeshRenderer& AddChunk(Object& parent, MeshPtr mesh, float range) {
  auto& renderer = parent.AddChild("Chunk").Add<MeshRenderer>(std::move(mesh), Material::Unlit());
  renderer.maxDistance = range;
  return renderer;
}

// A wall at night, with some of its windows lit.
Bitmap PaintWindows() {
  constexpr int kSize = 128;
  constexpr Vec2i kCell{8, 8};
  Bitmap picture(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Vec2i window = Vec2i(x, y) / kCell, within = Vec2i(x, y) % kCell;
      // Most of the luck is a window's own, and the rest is shared by four neighbours in a row, so
      // lit windows tend to come in runs.
      const float luck =
          GridNoise(window, 1) * 0.7f + GridNoise({window.x / 4, window.y}, 2) * 0.3f;
      Color color = Color::Hex(0x443E7C);
      if (within.x < 5 && within.y < 4) {
        color = Color::Hex(luck > 0.66f ? 0xFFE9A0 : luck > 0.52f ? 0x9CD8FF : 0x5A5AA4);
      }
      picture.At(x, y) = ToPixel(color);
    }
  }
  return picture;
}

}  // namespace

// The margin covers a prop at the far end of such a chunk: for Near the sight reaches 104 + 128 =
// 232.
Sight Chunks::SightOf(const Vec3& center, float radius, Reach reach) const {
  // A chunk is drawn whole once its nearest corner is in range.
  return camera.SightOf(center, radius, RangeOf(reach) + 2 * kLargeChunk);
}

// At a distance of 100, small things go to step 2 (80 to 120) and large ones to step 1 (64 to
// 128). The returned mesh stays where it is as others are added, because map nodes do not move.
BakedMesh& Chunks::At(float distance, Reach reach) {
  const bool isSmall = reach == Reach::Close || reach == Reach::Near;
  const int step = Step(distance, isSmall ? kSmallChunk : kLargeChunk);
  Pair& pair = (isSmall ? small : large).try_emplace(step, theme.light).first->second;
  return reach == Reach::Close || reach == Reach::Middle ? pair.nearer : pair.farther;
}

Chunks::Pair& Chunks::TileAt(const Vec3& position) {
  const std::pair square(Step(position.x, kTile), Step(position.z, kTile));
  return tiles.try_emplace(square, theme.light).first->second;
}

void Chunks::AddProp(const PropModel& model, const Mat4& pose, float distance, float shade,
                     Role role) {
  const bool isLandmark = role == Role::Landmark;
  // Sight is tested against a sphere round the posed box, which covers the prop however it is
  // turned.
  const Bounds bounds = model.bounds.Transformed(pose);
  const Vec3 center = bounds.Center();
  const float radius = glm::length(bounds.Size()) / 2;
  // Measured from the model's foot and scaled by the pose's upright axis, so that leaning does not
  // change the class: 10 high at a size of 2 counts as 20.
  const float height = model.bounds.max.y * glm::length(Vec3(pose[1]));
  if (height < kLargeHeight && !isLandmark) {
    At(distance, Reach::Near)
        .AddModel(*model.plain, pose, SightOf(center, radius, Reach::Near), shade);
  } else if (height < kToweringHeight && !isLandmark && model.windows->TriangleCount() == 0) {
    const Sight sight = SightOf(center, radius, Reach::Distant);
    At(distance, Reach::Middle).AddModel(*model.plain, pose, sight, shade);
    At(distance, Reach::Distant).AddModel(*model.distant, pose, sight, shade);
  } else {
    // Tiles show until the fog hides them, so the sight must reach as far as the fog does.
    const Sight sight = camera.SightOf(center, radius, theme.fog.end);
    TileAt(center).nearer.AddModel(*model.plain, pose, sight, shade);
    TileAt(center).farther.AddModel(*model.distant, pose, sight, shade);
    windows.try_emplace(Step(distance, kWindowChunk), theme.light)
        .first->second.AddModel(*model.windows, pose, sight, shade);
  }
}

void Chunks::Attach(Object& parent) {
  for (auto& [step, pair] : small) {
    pair.nearer.Append(pair.farther);
    AddChunk(parent, pair.nearer.Build(), RangeOf(Reach::Near))
        .AddStandIn(RangeOf(Reach::Close), pair.farther.Build());
  }
  for (auto& [step, pair] : large) {
    AddChunk(parent, pair.nearer.Build(), RangeOf(Reach::Distant))
        .AddStandIn(RangeOf(Reach::Middle), pair.farther.Build());
  }
  const float farthest = theme.fog.end * kLastOfFog;
  for (auto& [square, pair] : tiles) {
    AddChunk(parent, pair.nearer.Build(), farthest)
        .AddStandIn(kFineTileRange, pair.farther.Build());
  }

  const auto picture = std::make_shared<const Texture>(
      PaintWindows(), Sampling{.filter = Sampling::Filter::Linear, .repeat = true});
  for (auto& [step, mesh] : windows) {
    // A towering prop makes an entry here even if it has no windows, so some of these meshes can
    // be empty.
    if (!mesh.IsEmpty()) AddChunk(parent, mesh.Build(), farthest).material.texture = picture;
  }
}

}  // namespace Ostrel
