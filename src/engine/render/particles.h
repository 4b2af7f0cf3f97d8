#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderable.h"

namespace Ostrel {

enum class ParticleShape { Glow, Puff, Disc, Square, Star, Ring, Streak, Splat };

// Each particle draws its own value from between the two.
struct Between {
  float min = 0;
  float max = min;
};

// Particles leave along the emitter's forward axis. Times are in seconds.
struct ParticleStyle {
  ParticleShape shape = ParticleShape::Glow;
  // 0 covers what is behind it and 1 adds light to it.
  float glow = 0;
  // Particles a second while playing, and at once on Play.
  float rate = 0;
  int burst = 0;
  // How long the emitter plays; 0 is until it is stopped.
  float duration = 0;
  Between lifetime{1};
  Between speed{0};
  // The angle from the forward axis; up to 180 for every direction.
  Between spread{0};
  // Born this far from the forward axis, and anywhere in a box of this size.
  Between radius{0};
  Vec3 box{0};
  Between size{1};
  // The size at death as a multiple of that at birth.
  float growth = 1;
  // In degrees a second.
  Between spin{0};
  // Draws a particle as a streak, longer by the way it travels in this time.
  float stretch = 0;
  // In the emitter's axes at the particle's birth, so that smoke rises from a road upside down.
  Vec3 acceleration{0};
  // How fast the speed dies away, a second.
  float drag = 0;
  // From birth to death, evenly spaced.
  std::vector<Color> colors{kWhite, kWhite.WithAlpha(0)};
  // Each particle is tinted with one of these.
  std::vector<Color> palette;
  // Whether particles move with the emitter or are left behind in the world.
  bool followEmitter = false;
  bool playOnActivation = true;
  Timeline timeline = Timeline::Game;
};

// An emitter. Its particles vanish when it is deactivated. It never draws on the game's random
// stream, and allocates nothing once made.
class ParticleSystem : public Renderable {
 public:
  // A particle as it is now, in the world.
  struct Sprite {
    Vec3 position;
    Vec3 velocity;
    float size;
    float angle;
    Color color;
  };

  explicit ParticleSystem(ParticleStyle style);

  Color tint = kWhite;
  // The share of the style's rate that is emitted, from 0 to 1.
  float intensity = 1;
  // The share of the style's lifetime that particles born from now on get, from 0 to 1.
  float lifetimeShare = 1;

  const ParticleStyle& Style() const { return style; }
  // These three also reach the emitters below this object, so that one effect may have layers.
  void Play();
  // Living particles finish their lives.
  void Stop();
  void Clear();
  bool IsPlaying() const { return playing; }
  void Emit(int count);
  int ParticleCount() const;

  template <class Visit>
  void ForEachSprite(const Visit& visit) const {
    for (std::size_t i = 0; i < particles.size(); ++i) {
      const Particle& particle = particles[(oldest + i) % particles.size()];
      if (IsAlive(particle)) visit(SpriteOf(particle));
    }
  }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list, float distance) const override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnLateFrame() override;

 private:
  // Only the birth is stored: the rest is worked out when drawing, so unseen particles are free.
  struct Particle {
    double born = 0;
    float lifetime = 0;
    Vec3 position;
    Vec3 velocity;
    Vec3 acceleration;
    float size = 0;
    float angle = 0;
    float spin = 0;
    Color color;
  };

  void Start();
  void Spawn(float age, const Vec3& origin);
  bool IsAlive(const Particle& particle) const { return clock - particle.born < particle.lifetime; }
  Sprite SpriteOf(const Particle& particle) const;

  ParticleStyle style;
  Random random;
  std::vector<Particle> particles;
  std::size_t oldest = 0;
  double clock = 0;
  double started = 0;
  float owed = 0;
  int burstDue = 0;
  Vec3 lastOrigin;
  bool playing = false;
};

}  // namespace Ostrel
