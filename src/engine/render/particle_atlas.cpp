/*
 * Paints the particle shapes from formulas and lines them up in one atlas, a square cell for each.
 * Coverage turns a place in the cell into an alpha, mostly by passing a signed distance to Edge.
 * The enum's order fixes the cells, for painting and for ParticleAtlasArea alike.
 */
#include "engine/render/particle_atlas.h"

namespace Ostrel {
namespace {

// Splat has to stay the last of the enum, or shapes after it get no cell.
constexpr int kShapeCount = static_cast<int>(ParticleShape::Splat) + 1;
constexpr int kCell = 64;

// 1 inside, 0 outside, for a signed distance from the edge.
float Edge(float distance, float softness) { return SmoothStep(0.5f - distance / softness); }

float SplatDistance(const Vec2& at) {
  const float angle = std::atan2(at.y, at.x);
  // The cube keeps the arms narrow. The angle is multiplied by whole numbers, so the outline
  // closes without a seam at 180 degrees.
  const float arms = std::pow(0.5f + 0.5f * std::sin(7 * angle + 1.3f * std::sin(2 * angle)), 3.0f);
  float distance = glm::length(at) - 0.5f - arms * (0.17f + 0.09f * std::sin(3 * angle + 1));
  for (const Vec3& drop : {Vec3(0.76f, 0.42f, 0.08f), Vec3(-0.6f, 0.66f, 0.06f),
                           Vec3(-0.3f, -0.82f, 0.09f), Vec3(0.62f, -0.64f, 0.05f)}) {
    // The smaller distance joins the shapes; `z` is the drop's radius.
    distance = std::min(distance, glm::distance(at, Vec2(drop)) - drop.z);
  }
  return distance;
}

// `at` runs from -1 to 1 both ways, and `pixel` is the width of one in those units.
float Coverage(ParticleShape shape, const Vec2& at, float pixel) {
  const float radius = glm::length(at);
  const Vec2 folded = glm::abs(at);
  switch (shape) {
    case ParticleShape::Glow:
      return std::pow(SmoothStep(1 - radius), 1.2f);
    case ParticleShape::Puff: {
      const float angle = std::atan2(at.y, at.x);
      const float lumps = 0.05f * std::sin(5 * angle) + 0.04f * std::sin(3 * angle + 1);
      // At most 0.66 + 0.09 for the lumps + 0.24 for half the soft edge, or 0.99, which stays
      // within the cell.
      return Edge(radius - 0.66f - lumps, 0.48f);
    }
    case ParticleShape::Disc:
      return Edge(radius - 0.9f, 2 * pixel);
    case ParticleShape::Square:
      return Edge(std::max(folded.x - 0.9f, folded.y - 0.55f), 2 * pixel);
    case ParticleShape::Star:
      // Four points: they reach 0.85 along the axes but just 0.21 each way on the diagonal.
      return Edge(std::sqrt(folded.x) + std::sqrt(folded.y) - 0.92f, 0.25f);
    case ParticleShape::Ring:
      return Edge(std::abs(radius - 0.84f) - 0.06f, 0.14f);
    case ParticleShape::Streak:
      // Brightens from the tail at -1 up to 0.6, then fades in the last quarter before the head at
      // 1.
      return SmoothStep((1 - folded.y) * 1.3f) * SmoothStep((at.x + 1) / 1.6f) *
             SmoothStep((1 - at.x) * 4);
    case ParticleShape::Splat:
      return Edge(SplatDistance(at), 2 * pixel);
  }
  return 0;
}

}  // namespace

Bitmap PaintParticleShape(ParticleShape shape, int size) {
  return Bitmap::Paint(size, size, [&](Vec2 uv) {
    return kWhite.WithAlpha(Coverage(shape, uv * 2.0f - 1.0f, 2.0f / size));
  });
}

Bitmap PaintParticleAtlas() {
  Bitmap atlas(kCell * kShapeCount, kCell);
  for (int i = 0; i < kShapeCount; ++i) {
    atlas.Paste(PaintParticleShape(static_cast<ParticleShape>(i), kCell), i * kCell, 0);
  }
  return atlas;
}

Vec4 ParticleAtlasArea(ParticleShape shape) {
  // Star is number 4 of 8, so it spans 0.5 to 0.625.
  const auto cell = static_cast<float>(shape);
  return {cell / kShapeCount, 0, (cell + 1) / kShapeCount, 1};
}

}  // namespace Ostrel
