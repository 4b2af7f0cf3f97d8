#pragma once

#include <span>

#include "engine/scene/object.h"

// What comes out of a car's exhausts while `effect` is active. `mouths` are those of its right
// half.
namespace Ostrel {

void AddNitroFlames(Object& effect, std::span<const Vec3> mouths);
void AddExhaustSmoke(Object& effect, std::span<const Vec3> mouths);

}  // namespace Ostrel
