#include "race/track/scenery/chunks.h"

#include <array>

#include "engine/render/mesh_renderer.h"
#include "race/track/scenery/noise.h"

namespace Ostrel {
namespace {

// Along the road, for each reach.
constexpr std::array<float, 4> kChunkLengths{36, 48, 64, 192};
// How far off each but the farthest is drawn; that one shows until the fog hides it.
constexpr std::array<float, 3> kRanges{72, 135, 340};
// The heights from which a prop shows at middle and at far reach.
constexpr float kMiddleHeight = 8;
constexpr float kFarHeight = 44;

// A wall at night, with some of its windows lit.
Bitmap PaintWindows() {
  constexpr int kSize = 64;
  constexpr Vec2i kCell{4, 4};
  Bitmap picture(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const Vec2i window = Vec2i(x, y) / kCell, within = Vec2i(x, y) % kCell;
      const float luck =
          GridNoise(window, 1) * 0.7f + GridNoise({window.x / 4, window.y}, 2) * 0.3f;
      Color color = Color::Hex(0x34305C);
      if (within.x < 3 && within.y < 2) {
        color = Color::Hex(luck > 0.66f ? 0xFFE9A0 : luck > 0.52f ? 0x9CD8FF : 0x48488A);
      }
      picture.At(x, y) = ToPixel(color);
    }
  }
  return picture;
}

}  // namespace

Sight Chunks::SightOf(const Vec3& center, float radius, Reach reach) const {
  return camera.SightOf(center, radius, RangeOf(reach));
}

void Chunks::AddProp(const PropModel& model, const Mat4& pose, float distance, float side,
                     float shade) {
  const Bounds bounds = model.bounds.Transformed(pose);
  const float height = model.bounds.max.y * glm::length(Vec3(pose[1]));
  const Reach reach = height < kMiddleHeight ? Reach::Near
                      : height < kFarHeight  ? Reach::Middle
                                             : Reach::Far;
  const Sight sight = SightOf(bounds.Center(), glm::length(bounds.Size()) / 2, reach);
  if (sight.IsEmpty()) return;
  // Far things stand well apart, and a bend often turns one side's out of view.
  const int half = reach == Reach::Far && side < 0 ? -1 : 0;
  Find(distance, reach, half, false).AddModel(*model.plain, pose, sight, shade);
  if (model.windows->TriangleCount() > 0) {
    Find(distance, Reach::Far, 0, true).AddModel(*model.windows, pose, sight, shade);
  }
}

void Chunks::Attach(Object& parent) {
  Material windows = Material::Unlit();
  windows.texture = std::make_shared<const Texture>(
      PaintWindows(), Sampling{.filter = Sampling::Filter::Linear, .repeat = true});
  for (auto& [key, mesh] : meshes) {
    if (mesh.IsEmpty()) continue;
    const Material material = key.windows ? windows : Material::Unlit();
    auto& renderer = parent.AddChild("Chunk").Add<MeshRenderer>(mesh.Build(), material);
    renderer.maxDistance = RangeOf(key.reach);
  }
}

BakedMesh& Chunks::Find(float distance, Reach reach, int side, bool windows) {
  const int along = ToInt(distance / kChunkLengths.at(static_cast<std::size_t>(reach)));
  return meshes.try_emplace({reach, along, side, windows}, theme.light).first->second;
}

float Chunks::RangeOf(Reach reach) const {
  return reach == Reach::Far ? theme.fog.end : kRanges.at(static_cast<std::size_t>(reach));
}

}  // namespace Ostrel
