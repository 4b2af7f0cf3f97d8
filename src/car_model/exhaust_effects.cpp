/*
 * Places the nitro flames and the idle smoke at a car's exhausts. Both take the mouths of the
 * right half, reduce them to one point and mirror it, so a car gets two plumes of each kind.
 */
#include "car_model/exhaust_effects.h"

#include "engine/render/particles.h"
#include "framework/effects/particle_styles.h"
#include "car_model/car_player_render_config.h"

namespace Ostrel {
namespace {

// One plume a side is enough, however many pipes there are.
std::vector<Vec3> Plumes(std::span<const Vec3> mouths) {
  Vec3 middle = kZero;
  // The mean of the mouths: pipes at x 0.4 and 0.6 give plumes at 0.5 and -0.5. With no mouths the
  // loop doesn't run and both plumes sit at the origin.
  for (const Vec3& mouth : mouths) middle += mouth / static_cast<float>(mouths.size());
  return {middle, middle * Vec3(-1, 1, 1)};
}

ParticleStyle IdleSmoke() {
  constexpr Color kHaze = Color::Hex(0xDDE2EE);
  return {.shape = ParticleShape::Puff,
          .rate = 7,
          .lifetime = {0.6f, 0.9f},
          .speed = {1, 1.6f},
          .spread = {0, 14},
          .size = {0.18f, 0.26f},
          .growth = 3.2f,
          .spin = {-70, 70},
          .acceleration = {0, 1.2f, 0},
          .drag = 1.6f,
          .colors = {kHaze.WithAlpha(0.38f), kHaze.WithAlpha(0.2f), kHaze.WithAlpha(0)}};
}

}  // namespace

void AddNitroFlames(Object& effect, std::span<const Vec3> mouths) {
  for (const Vec3& at : Plumes(mouths))
    Framework::AddNitroFlame(effect).GetObject().SetLocalPosition(at);
}

void AddExhaustSmoke(Object& effect, std::span<const Vec3> mouths) {
  for (const Vec3& at : Plumes(mouths)) {
    Object& plume = effect.AddChild("Plume");
    plume.SetLocalPosition(at);
    // The nose points along +z, so half a turn about the upright axis faces the plume backwards.
    plume.SetLocalEulerAngles({0, 180, 0});
    plume.Add<ParticleSystem>(IdleSmoke()).maxDistance = kFarCarDistance;
  }
}

}  // namespace Ostrel
