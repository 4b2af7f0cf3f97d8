/*
 * Gathers a camera's meshes and sprites, then orders them for drawing. Begin sets the eye and fog
 * and empties the lists, the Add methods fill them, and Sort comes last, as it alone writes the
 * sprite indices. Sort appends those indices, so it belongs once after each Begin.
 */
#include "engine/render/draw_list.h"

#include <tuple>

#include "engine/render/particle_atlas.h"

namespace Ostrel {

DrawList::DrawList() {
  constexpr std::size_t kDraws = 256, kSprites = 1024;
  solid.reserve(kDraws);
  blended.reserve(kDraws);
  runs.reserve(kDraws);
  spriteVertices.reserve(kSprites * 4);
  spriteIndices.reserve(kSprites * 6);
}

void DrawList::Begin(const Vec3& eyePosition, const Quat& eyeRotation, const Fog& sceneFog) {
  eye = eyePosition;
  right = eyeRotation * kRight;
  up = eyeRotation * kUp;
  fog = sceneFog;
  solid.clear();
  blended.clear();
  runs.clear();
  spriteVertices.clear();
  spriteIndices.clear();
}

// Keeps only pointers, so mesh, material and matrix must stay in place until the list has been
// drawn.
void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& matrix,
                       float distance) {
  const bool opaque = material.blending == Blending::Opaque;
  if (!opaque && material.color.a <= 0) return;
  auto& draws = opaque ? solid : blended;
  draws.push_back({&mesh, &material, &matrix, distance, static_cast<int>(draws.size())});
}

// Opens an empty run, which AddQuad lengthens by four vertices per sprite. The glow holds until
// the next run begins.
void DrawList::BeginSprites(float distance, float glow) {
  const auto first = static_cast<std::uint32_t>(spriteVertices.size());
  runs.push_back({distance, first, first});
  runGlow = glow;
}

void DrawList::AddSprite(ParticleShape shape, const Vec3& center, float size, float angle,
                         const Color& color) {
  const float c = std::cos(Radians(angle)) * size / 2, s = std::sin(Radians(angle)) * size / 2;
  // One that the camera flies into fades out before it can fill the picture.
  const float clearness = InverseLerp(0.8f * size, 1.7f * size, glm::distance(center, eye));
  if (clearness <= 0) return;
  AddQuad(ParticleAtlasArea(shape), center, right * c + up * s, up * c - right * s,
          color.WithAlpha(color.a * clearness));
}

void DrawList::AddStreak(ParticleShape shape, const Vec3& head, const Vec3& travel, float width,
                         const Color& color) {
  const Vec3 sight = Normalized(head - eye);
  const Vec3 across = Normalized(glm::cross(travel, sight));
  // Travel along the line of sight, or none at all, leaves no sideways direction to span a quad.
  if (across == kZero) return AddSprite(shape, head, width, 0, color);
  // The round ends face the camera, so that a streak seen end on is still a dot.
  const Vec3 ends = glm::cross(sight, across) * width;
  // Half a width is added at both ends: seen from the side, a travel of 3 with width 1 makes a
  // quad 4 long.
  AddQuad(ParticleAtlasArea(shape), head - travel / 2.0f, (travel + ends) / 2.0f,
          across * width / 2.0f, color);
}

void DrawList::AddRibbon(const Vec3& from, const Vec3& to, float width, const Color& color) {
  const Vec3 across = Normalized(glm::cross(to - from, from - eye)) * width / 2.0f;
  Vec4 slice = ParticleAtlasArea(ParticleShape::Streak);
  // Both ends take the same column of the picture, so the ribbon looks alike along its whole
  // length and its pieces join without round ends.
  slice.x = slice.z = Mix(slice.x, slice.z, 0.7f);
  AddQuad(slice, (from + to) / 2.0f, (to - from) / 2.0f, across, color);
}

void DrawList::AddQuad(const Vec4& area, const Vec3& center, const Vec3& along, const Vec3& across,
                       const Color& color) {
  const float alpha =
      Clamp01(color.a) * (1 - InverseLerp(fog.start, fog.end, glm::distance(center, eye)));
  // Glow lowers only the stored alpha, which decides how much of the background is hidden: at 1
  // the sprite purely adds light, at 0 it covers by its full alpha.
  const Pixel pixel = ToPixel(color.Shade(alpha).WithAlpha(alpha * (1 - runGlow)));
  // Skips what would leave no mark, and sprites that come before any run.
  if (pixel == Pixel{} || runs.empty()) return;
  spriteVertices.push_back({center - along + across, {area.x, area.y}, pixel});
  spriteVertices.push_back({center + along + across, {area.z, area.y}, pixel});
  spriteVertices.push_back({center + along - across, {area.z, area.w}, pixel});
  spriteVertices.push_back({center - along - across, {area.x, area.w}, pixel});
  runs.back().endVertex += 4;
}

void DrawList::Sort() {
  // False sorts before true, so decals follow the other solid meshes, on whose depth they lie.
  std::ranges::sort(solid, {}, [](const MeshDraw& draw) {
    return std::tuple(draw.material->decal, draw.distance, draw.order);
  });
  // Among decals light goes over shade, wherever their middles lie.
  std::ranges::sort(blended, {}, [](const MeshDraw& draw) {
    const Material& material = *draw.material;
    return std::tuple(!material.decal, material.decal && material.blending == Blending::Additive,
                      -draw.distance, draw.order);
  });
  // Whole runs change places, far to near, while the sprites inside keep their order. The vertices
  // stay where they are; only the indices follow the new order.
  std::ranges::sort(runs, {},
                    [](const SpriteRun& run) { return std::pair(-run.distance, run.firstVertex); });
  for (const SpriteRun& run : runs) {
    for (std::uint32_t i = run.firstVertex; i < run.endVertex; i += 4) {
      // Two triangles share the diagonal: a quad at vertex 8 gives 8, 9, 10 and 8, 10, 11.
      spriteIndices.insert(spriteIndices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
  }
}

}  // namespace Ostrel
