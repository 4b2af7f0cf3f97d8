/*
 * Emits particles into a ring of fixed size and works out their present state from their birth
 * whenever they are drawn or measured. Play and activation lead to Start, which leaves the burst
 * to OnLateFrame; that advances the clock and calls Spawn for what is due. SpriteOf then turns a
 * stored birth into a world sprite for WorldBounds and Submit. Play, Stop and Clear go through
 * ForEachEmitter to reach the whole tree below the object.
 */
#include "engine/render/particles.h"

#include <utility>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace Ostrel {
namespace {

constexpr float kMostParticles = 2048;
// An emitter that jumps farther than this in a frame has been put somewhere else, and leaves no
// trail.
constexpr float kLongestTrail = 10;

// Gives every emitter of a world a stream of its own.
struct ParticleSeeds : System {
  Random random;
};

// Room for two bursts, so that one may still be fading when the next is played.
std::size_t CapacityFor(const ParticleStyle& style) {
  // A rate of 20, lifetimes up to 1.5 and a burst of 10 need 30 + 20 + 8 = 58 places. The lower
  // limit of 1 matters, since Spawn takes a remainder by the size.
  const float needed = style.rate * style.lifetime.max + 2.0f * style.burst + 8;
  return static_cast<std::size_t>(std::clamp(needed, 1.0f, kMostParticles));
}

Color ColorAt(const std::vector<Color>& colors, float life) {
  if (colors.empty()) return kWhite;
  const std::size_t last = colors.size() - 1;
  const float place = Clamp01(life) * last;
  // Three colors at a life of 0.75 give place 1.5, halfway between the second and the third. At a
  // life of 1 the index is already the last, hence the `min` below.
  const auto index = static_cast<std::size_t>(place);
  return Mix(colors[index], colors[std::min(index + 1, last)], place - index);
}

template <class Visit>
void ForEachEmitter(const Object& object, const Visit& visit) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    if (auto* emitter = dynamic_cast<ParticleSystem*>(&object.ComponentAt(i))) visit(*emitter);
  }
  for (const Object& child : object.Children()) ForEachEmitter(child, visit);
}

}  // namespace

// The order of the members matters: the parameter has been moved from by the time CapacityFor
// runs, so it has to read the member `style`, which is declared before `particles`.
ParticleSystem::ParticleSystem(ParticleStyle particleStyle)
    : style(std::move(particleStyle)),
      random(World::Use<ParticleSeeds>().random.Next()),
      particles(CapacityFor(style)) {}

void ParticleSystem::Play() {
  ForEachEmitter(GetObject(), [](ParticleSystem& emitter) { emitter.Start(); });
}

void ParticleSystem::Stop() {
  ForEachEmitter(GetObject(), [](ParticleSystem& emitter) {
    emitter.playing = false;
    // Without this, a Stop in the same frame as Play would still let the burst out if Play came
    // again before it was due, and Stop would leave it pending.
    emitter.burstDue = 0;
  });
}

void ParticleSystem::Clear() {
  ForEachEmitter(GetObject(), [](ParticleSystem& emitter) {
    // A lifetime of 0 fails IsAlive, as no particle is born later than the clock.
    for (Particle& particle : emitter.particles) particle.lifetime = 0;
  });
}

// The burst waits for the late frame: an effect is often placed only after it has been activated.
void ParticleSystem::Start() {
  playing = true;
  started = clock;
  burstDue = style.burst;
  // Otherwise the first births would trail from where the emitter last played.
  lastOrigin = GetObject().Position();
}

// Also works while the emitter is not playing. A count of 0 or less does nothing.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn(0, GetObject().Position());
}

int ParticleSystem::ParticleCount() const {
  return static_cast<int>(
      std::ranges::count_if(particles, [this](const Particle& each) { return IsAlive(each); }));
}

void ParticleSystem::OnActivated() {
  Renderable::OnActivated();
  if (style.playOnActivation) Start();
}

void ParticleSystem::OnDeactivated() {
  Renderable::OnDeactivated();
  playing = false;
  for (Particle& particle : particles) particle.lifetime = 0;
}

void ParticleSystem::OnLateFrame() {
  const float seconds = Time::Delta(style.timeline);
  // Runs on when nothing is emitted, so that living particles still age and die.
  clock += seconds;
  if (!playing) return;
  Emit(std::exchange(burstDue, 0));
  const Vec3 origin = GetObject().Position();
  const Vec3 from = glm::distance(lastOrigin, origin) < kLongestTrail ? lastOrigin : origin;
  const float due = std::min(style.rate * Clamp01(intensity) * seconds, kMostParticles);
  // Births are spread over the frame and the way, or a fast emitter would leave clumps.
  for (owed += due; owed >= 1; owed -= 1) {
    // With 0.25 left over and 2.5 due, births fall at 0.7 and 0.3 of the frame ago, and 0.75 is
    // kept for the next. When nothing is due the loop does not run, so this does not divide by 0.
    const float ago = Clamp01((owed - 1) / due);
    Spawn(ago * seconds, Mix(origin, from, ago));
  }
  lastOrigin = origin;
  // A style without a rate is done once its burst is out; its particles live on.
  if (style.rate <= 0 || (style.duration > 0 && clock - started >= style.duration)) playing = false;
}

void ParticleSystem::Spawn(float age, const Vec3& origin) {
  const auto any = [this](const Between& range) { return random.Range(range.min, range.max); };
  const float around = random.Range(0.0f, 2 * kPi);
  const Vec3 aside{std::cos(around), std::sin(around), 0};
  // Drawn between the cosines, not the angles, which spreads directions evenly over the sphere
  // instead of crowding them round the axis. The cosine falls as the angle grows, so the widest
  // angle gives the lower end.
  const float ahead =
      random.Range(std::cos(Radians(style.spread.max)), std::cos(Radians(style.spread.min)));
  const Vec3 inBox = Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;

  // When the ring is full this replaces the oldest particle, even a living one.
  Particle& particle = particles[oldest];
  oldest = (oldest + 1) % particles.size();
  particle = {
      .born = clock - age,
      .lifetime = any(style.lifetime) * Clamp01(lifetimeShare),
      .position = aside * any(style.radius) + inBox * style.box,
      .velocity = (aside * std::sqrt(std::max(1 - ahead * ahead, 0.0f)) + kForward * ahead) *
                  any(style.speed),
      .acceleration = style.acceleration,
      .size = any(style.size),
      .angle = random.Range(0.0f, 360.0f),
      .spin = any(style.spin)};
  if (!style.palette.empty()) {
    particle.color = style.palette[random.Range(0, static_cast<int>(style.palette.size()))];
  }
  // These stay in the emitter's axes, and SpriteOf applies its matrix at every look. The others
  // are put into the world once, here.
  if (style.followEmitter) return;
  const Mat3 axes(GetObject().Matrix());
  particle.position = origin + axes * particle.position;
  particle.velocity = axes * particle.velocity;
  particle.acceleration = axes * particle.acceleration;
  // The length of the first axis stands for the scale of all three.
  particle.size *= glm::length(axes[0]);
}

// Needs a living particle, since it divides by the lifetime.
ParticleSystem::Sprite ParticleSystem::SpriteOf(const Particle& particle) const {
  const auto age = static_cast<float>(clock - particle.born);
  const float life = age / particle.lifetime;
  const float slowed = std::exp(-style.drag * age);
  // The way covered under drag, per unit of starting speed: a drag of 2 gives 0.43 after a second
  // instead of 1. Without drag the formula would be 0 / 0.
  const float coasted = style.drag > 0 ? (1 - slowed) / style.drag : age;
  // Growth is quick at first: at half its life a particle has done 0.75 of it, so a growth of 3
  // makes it 2.5 times as large. Drag does not slow what the acceleration adds.
  Sprite sprite{
      particle.position + particle.velocity * coasted + particle.acceleration * (age * age / 2),
      particle.velocity * slowed + particle.acceleration * age,
      particle.size * Mix(1.0f, style.growth, life * (2 - life)),
      particle.angle + particle.spin * age, ColorAt(style.colors, life) * particle.color * tint};
  if (style.followEmitter) {
    const Mat4& matrix = GetObject().Matrix();
    sprite.position = matrix * Vec4(sprite.position, 1);
    // The 0 leaves out the emitter's place, as a velocity is only turned and scaled.
    sprite.velocity = matrix * Vec4(sprite.velocity, 0);
    sprite.size *= glm::length(matrix[0]);
  }
  return sprite;
}

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds;
  ForEachSprite([&](const Sprite& sprite) {
    // The full size on each side leaves room for a sprite at any angle.
    const Vec3 reach = sprite.size + glm::abs(sprite.velocity) * style.stretch;
    bounds.Include(sprite.position - reach);
    bounds.Include(sprite.position + reach);
  });
  return bounds;
}

void ParticleSystem::Submit(DrawList& list, float distance) const {
  list.BeginSprites(distance, style.glow);
  ForEachSprite([&](const Sprite& sprite) {
    // A streak lies along its velocity, so the angle is not used.
    if (style.stretch > 0) {
      list.AddStreak(style.shape, sprite.position, sprite.velocity * style.stretch, sprite.size,
                     sprite.color);
    } else {
      list.AddSprite(style.shape, sprite.position, sprite.size, sprite.angle, sprite.color);
    }
  });
}

}  // namespace Ostrel
