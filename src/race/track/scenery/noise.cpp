/*
 * Draws each value from a fresh random stream seeded by the place, so nothing is stored and the
 * order of calls does not matter.
 */
#include "race/track/scenery/noise.h"

#include "engine/core/random.h"

namespace Ostrel {
namespace {

Random StreamAt(int x, int y, std::uint64_t seed) {
  return Random(static_cast<std::uint64_t>(x) * 0x2545F4914F6CDD1D +
                static_cast<std::uint64_t>(y) * 0xD1B54A32D192ED03 + seed * 0x8CB92BA72F3D8DD7);
}

}  // namespace

float GridNoise(Vec2i point, std::uint64_t seed) {
  return StreamAt(point.x, point.y, seed).Value();
}

float SmoothNoise(Vec2 point, std::uint64_t seed) {
  const Vec2 corner = glm::floor(point);
  const auto at = [&](int x, int y) {
    return GridNoise({ToInt(corner.x) + x, ToInt(corner.y) + y}, seed);
  };
  // Easing the weights flattens the slope at the grid lines, so that neighbouring cells meet
  // without a crease.
  const float across = SmoothStep(point.x - corner.x);
  return Mix(Mix(at(0, 0), at(1, 0), across), Mix(at(0, 1), at(1, 1), across),
             SmoothStep(point.y - corner.y));
}

Vec3 Jitter(const Vec3& point) {
  // Rounding to eighths gives corners that differ by a rounding error the same push: 0.999 and
  // 1.001 both become 8.
  const Vec3 cell = glm::round(point * 8.0f);
  Random random = StreamAt(ToInt(cell.x), ToInt(cell.y), static_cast<std::uint64_t>(ToInt(cell.z)));
  return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
}

}  // namespace Ostrel
