#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Ostrel {

// A seeded stream of random numbers that is the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state(seed) {}

  // The stream that the rules of the game draw from.
  static Random& Game();
  // The stream of what only changes the picture or the sound. Those draw as often as the settings
  // and the screen have them do, so that the same seed gives the same race with music or without.
  static Random& Presentation();

  std::uint64_t Next();
  // From 0 to 1.
  float Value();
  // From `min` up to but without `max`; `min` when that leaves nothing.
  int Range(int min, int max);
  // From `min` to `max`, both possible.
  float Range(float min, float max) { return Mix(min, max, Value()); }
  Vec3 Direction();

 private:
  std::uint64_t state;
};

}  // namespace Ostrel
