#pragma once

#include <string_view>

#include "engine/scene/object.h"

// Named stocks of template instances that are switched off and reused instead of destroyed.
// A pool comes with its first use and goes with the scene.
namespace Ostrel::Pools {

// An active instance of the template, under `parent` or else under the pool's own object. It is at
// `position` in the world before its OnActivated runs. Null if there is no such template.
Object* Spawn(std::string_view pool, std::string_view templatePath, const Vec3& position = kZero,
              Object* parent = nullptr);

// An object that is not from this pool is logged and left alone.
void Despawn(std::string_view pool, Object& instance);

// Builds instances ahead of need, until the pool has `count` of that template.
void Reserve(std::string_view pool, std::string_view templatePath, int count);

}  // namespace Ostrel::Pools
