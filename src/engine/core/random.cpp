/*
 * Draws every number from Next, which advances a 64-bit state by one step. Game and Presentation
 * are separate streams with their own seeds, so draws from one never shift the other. Changing how
 * many draws a call makes changes all later results of its stream.
 */
#include "engine/core/random.h"

namespace Ostrel {

Random& Random::Game() {
  static Random game;
  return game;
}

Random& Random::Presentation() {
  static Random presentation(2);
  return presentation;
}

// SplitMix64: any seed is a good one, neighbours included.
std::uint64_t Random::Next() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
float Random::Value() { return static_cast<float>(Next() >> 40) / 0xFFFFFF; }

int Random::Range(int min, int max) {
  // An empty range takes no draw, so the stream stays where it was.
  if (max <= min) return min;
  // Subtracted in 64 bits, since the span of two ints can overflow int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec3 Random::Direction() {
  // An even height with an even angle spreads points evenly over the sphere.
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace Ostrel
