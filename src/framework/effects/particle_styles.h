#pragma once

#include "engine/render/particles.h"
#include "engine/scene/object.h"

// The game's stock effects, sized for a car about four units long. Each is a new child of `parent`,
// with further layers below it: move, turn or scale that child to place it. Unless said otherwise
// they play whenever they are activated.
namespace Ostrel::Framework {

// Flames under a column of smoke, rising along the parent's up axis.
ParticleSystem& AddFire(Object& parent);
// A jet that points backwards.
ParticleSystem& AddNitroFlame(Object& parent);
// Pale puffs left behind on the road.
ParticleSystem& AddTyreSmoke(Object& parent);
// Streaks that rush backwards past the parent. Drive `lifetimeShare` with the speed.
ParticleSystem& AddWind(Object& parent);

// One burst for each Play. Sparks go along with the parent, streaming out behind it.
ParticleSystem& AddSparks(Object& parent);
ParticleSystem& AddExplosion(Object& parent);
ParticleSystem& AddConfetti(Object& parent);

}  // namespace Ostrel::Framework
