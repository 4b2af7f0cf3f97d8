#pragma once

#include <cstdint>

#include "engine/core/math.h"

// Randomness that depends on a place alone, so that neighbours agree without knowing of each other.
namespace Ostrel {

// From 0 to 1, unrelated from one grid point to the next.
float GridNoise(Vec2i point, std::uint64_t seed);
// From 0 to 1, changing smoothly over about one unit.
float SmoothNoise(Vec2 point, std::uint64_t seed);
// Each coordinate from -1 to 1.
Vec3 Jitter(const Vec3& point);

}  // namespace Ostrel
