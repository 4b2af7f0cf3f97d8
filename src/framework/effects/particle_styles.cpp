/*
 * Builds each stock effect as a small tree of emitters. A root emitter under the parent carries
 * the turn that aims the effect, and further layers hang below the root without a turn of their
 * own, so they share its axes. The caller gets the root back and can move the whole effect through
 * it. Sparks and Flash only fill in styles, which the impact effects below combine and adjust.
 */
#include "framework/effects/particle_styles.h"

namespace Ostrel::Framework {
namespace {

// Emitters shoot along their own z axis. This turn lays z on the parent's up axis and y on the
// parent's backward axis, so in the styles used with it an acceleration of +z lifts, -z pulls down
// and +y drags to the rear.
constexpr Vec3 kUpwards{-90, 0, 0};
constexpr Vec3 kBackwards{0, 180, 0};

constexpr Color kWhiteHot = Color::Hex(0xFFF3B0);
constexpr Color kYellow = Color::Hex(0xFFC02E);
constexpr Color kOrange = Color::Hex(0xFF6A14);
constexpr Color kEmber = Color::Hex(0xD8280E);
constexpr Color kSoot = Color::Hex(0x2E2C34);

ParticleSystem& AddEmitter(Object& parent, const char* name, const Vec3& turn,
                           ParticleStyle style) {
  Object& object = parent.AddChild(name);
  object.SetLocalEulerAngles(turn);
  return object.Add<ParticleSystem>(std::move(style));
}

// The zero turn is relative to the effect's root, so a layer of an upward effect points upward
// too. Turning it again here would aim it away from the root.
void AddLayer(ParticleSystem& effect, const char* name, ParticleStyle style) {
  AddEmitter(effect.GetObject(), name, kZero, std::move(style));
}

// The slowest sparks get 0.4 of the given speed: 14 gives 5.6 to 14, and 28 gives 11.2 to 28. The
// pull of -22 along z is gravity only under an emitter turned by kUpwards, as both callers have
// it.
ParticleStyle Sparks(int count, float speed) {
  return {.shape = ParticleShape::Streak,
          .glow = 0.6f,
          .burst = count,
          .lifetime = {0.25f, 0.6f},
          .speed = {speed * 0.4f, speed},
          .spread = {0, 95},
          .size = {0.1f, 0.2f},
          .stretch = 0.07f,
          .acceleration = {0, 0, -22},
          .drag = 2,
          .colors = {kWhiteHot, kYellow, kOrange, kOrange.WithAlpha(0)}};
}

ParticleStyle Flash(float size) {
  return {.glow = 1,
          .burst = 1,
          .lifetime = {0.2f},
          .size = {size},
          .growth = 1.6f,
          .colors = {kWhiteHot, kOrange.WithAlpha(0)}};
}

}  // namespace

ParticleSystem& AddFire(Object& parent) {
  ParticleSystem& fire =
      AddEmitter(parent, "Fire", kUpwards,
                 {.shape = ParticleShape::Puff,
                  .glow = 0.35f,
                  .rate = 44,
                  .lifetime = {0.4f, 0.7f},
                  .speed = {1.5f, 3.5f},
                  .spread = {0, 14},
                  .box = {1.4f, 2.2f, 0.3f},
                  .size = {1.3f, 2},
                  .growth = 0.25f,
                  .spin = {-120, 120},
                  .acceleration = {0, 0, 7},
                  .colors = {kWhiteHot.WithAlpha(0.4f), kYellow, kOrange, kEmber.WithAlpha(0.5f)}});
  // Smoke outclimbs the flames. At 3.5 to 5 units a second for 1.1 to 1.6 seconds it rises about
  // 3.9 to 8 units, while the fastest, longest-lived flame gets to 3.5 * 0.7 + 7 * 0.7 * 0.7 / 2,
  // or about 4.2. Its alpha starts at 0 and peaks midway, which keeps the soot from covering the
  // base of the fire.
  AddLayer(fire, "Smoke",
           {.shape = ParticleShape::Puff,
            .rate = 11,
            .lifetime = {1.1f, 1.6f},
            .speed = {3.5f, 5},
            .spread = {0, 12},
            .radius = {0, 0.5f},
            .size = {0.9f, 1.3f},
            .growth = 2.8f,
            .spin = {-50, 50},
            .colors = {kSoot.WithAlpha(0), kSoot.WithAlpha(0.2f), kSoot.WithAlpha(0.6f),
                       kSoot.WithAlpha(0.35f), kSoot.WithAlpha(0)}});
  return fire;
}

ParticleSystem& AddNitroFlame(Object& parent) {
  constexpr Color kBlue = Color::Hex(0x1E6BFF), kCyan = Color::Hex(0x3FD8FF);
  // Speed times lifetime sets the length of the jet: 10 * 0.11 to 14 * 0.17, or about 1.1 to 2.4
  // units. Both layers follow the emitter, since a moving car would otherwise leave such
  // short-lived particles behind.
  ParticleSystem& flame = AddEmitter(
      parent, "NitroFlame", kBackwards,
      {.glow = 0.55f,
       .rate = 90,
       .lifetime = {0.11f, 0.17f},
       .speed = {10, 14},
       .spread = {0, 3},
       .size = {0.8f, 1},
       .growth = 0.25f,
       .stretch = 0.015f,
       .colors = {kCyan, kCyan.WithAlpha(0.9f), kBlue.WithAlpha(0.8f), kBlue.WithAlpha(0)},
       .followEmitter = true});
  // Reaches only 7 * 0.06 to 9 * 0.1, or about 0.4 to 0.9 units, so the white stays within the
  // root of the longer blue flame.
  AddLayer(flame, "Core",
           {.glow = 1,
            .rate = 70,
            .lifetime = {0.06f, 0.1f},
            .speed = {7, 9},
            .size = {0.42f, 0.5f},
            .growth = 0.4f,
            .colors = {kWhite, kWhite, kCyan.WithAlpha(0)},
            .followEmitter = true});
  return flame;
}

ParticleSystem& AddTyreSmoke(Object& parent) {
  constexpr Color kHaze = Color::Hex(0xE6E9F2);
  // Does not ask to follow the emitter, unlike the nitro flame: puffs that went along with the car
  // could not trail behind it.
  return AddEmitter(
      parent, "TyreSmoke", kUpwards,
      {.shape = ParticleShape::Puff,
       .rate = 24,
       .lifetime = {0.35f, 0.6f},
       .speed = {0.6f, 1.6f},
       .spread = {0, 60},
       .size = {0.45f, 0.7f},
       .growth = 2.4f,
       .spin = {-90, 90},
       .colors = {kHaze.WithAlpha(0.4f), kHaze.WithAlpha(0.22f), kHaze.WithAlpha(0)}});
}

ParticleSystem& AddWind(Object& parent) {
  ParticleSystem& wind = AddEmitter(parent, "Wind", kBackwards,
                                    {.shape = ParticleShape::Streak,
                                     .glow = 0.4f,
                                     .rate = 34,
                                     .lifetime = {1.5f},
                                     .speed = {70, 90},
                                     .radius = {4.5f, 11},
                                     .box = {0, 0, 6},
                                     .size = {0.06f, 0.12f},
                                     .stretch = 0.07f,
                                     .colors = {kWhite.WithAlpha(0), kWhite.WithAlpha(0.6f),
                                                kWhite.WithAlpha(0.7f), kWhite.WithAlpha(0.7f)},
                                     .followEmitter = true});
  // Starts the streaks 34 units ahead of the parent. At 70 to 90 units a second they draw level
  // with it after roughly 0.4 to 0.5 seconds, and their 1.5 seconds of life carry them well past
  // it. A change to the distance, speed or lifetime has to keep that reach.
  wind.GetObject().SetLocalPosition({0, 4, 34});
  return wind;
}

ParticleSystem& AddSparks(Object& parent) {
  ParticleStyle streaks = Sparks(24, 14), flash = Flash(1.5f);
  // These are local copies of the styles, so the changes here leave the explosion's sparks and
  // flash as they were.
  streaks.followEmitter = flash.followEmitter = true;
  // Under kUpwards, y points to the parent's rear. At 45 against a downward pull of 22, the
  // streaks bend backwards about twice as hard as they fall.
  streaks.acceleration.y = 45;
  ParticleSystem& sparks = AddEmitter(parent, "Sparks", kUpwards, streaks);
  AddLayer(sparks, "Flash", flash);
  return sparks;
}

ParticleSystem& AddExplosion(Object& parent) {
  // The root is the fireball, which cools from white through ember to soot. High drag brakes its
  // quick start, so it swells in place instead of flying apart.
  ParticleSystem& blast =
      AddEmitter(parent, "Explosion", kUpwards,
                 {.shape = ParticleShape::Puff,
                  .glow = 0.15f,
                  .burst = 18,
                  .lifetime = {0.45f, 0.9f},
                  .speed = {5, 15},
                  .spread = {0, 100},
                  .size = {1.6f, 2.4f},
                  .growth = 1.6f,
                  .spin = {-90, 90},
                  .acceleration = {0, 0, 5},
                  .drag = 5,
                  .colors = {kWhiteHot, kYellow, kOrange, kEmber.Shade(0.6f).WithAlpha(0.8f),
                             kSoot.WithAlpha(0.5f), kSoot.WithAlpha(0)}});
  // The layers die before the slowest puffs: the flash after 0.2 seconds and the sparks after 0.6
  // at the latest, against up to 0.9 for the fireball.
  AddLayer(blast, "Sparks", Sparks(30, 28));
  AddLayer(blast, "Flash", Flash(6));
  return blast;
}

ParticleSystem& AddConfetti(Object& parent) {
  // The colours over life stay white and only lose their alpha at the end, which leaves the hue to
  // the palette. The weak pull of -3.5, next to -22 for sparks, together with the drag lets the
  // pieces float down slowly.
  return AddEmitter(parent, "Confetti", kUpwards,
                    {.shape = ParticleShape::Square,
                     .burst = 110,
                     .lifetime = {1.8f, 3},
                     .speed = {8, 26},
                     .spread = {0, 38},
                     .size = {0.3f, 0.5f},
                     .spin = {-540, 540},
                     .acceleration = {0, 0, -3.5f},
                     .drag = 2.4f,
                     .colors = {kWhite, kWhite, kWhite, kWhite, kWhite.WithAlpha(0)},
                     .palette = {Color::Hex(0xFFC158), Color::Hex(0x19C8FF), Color::Hex(0x4CD471),
                                 Color::Hex(0xF0484F), Color::Hex(0xB04BFF), kWhite}});
}

}  // namespace Ostrel::Framework
