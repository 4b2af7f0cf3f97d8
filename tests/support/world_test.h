#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace Ostrel {

// A fresh world on a virtual 60 Hz clock. An exception out of any hook fails the test.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60;

  WorldTest() {
    Random::Game() = Random(1);
    Random::Presentation() = Random(2);
  }
  ~WorldTest() override { EXPECT_EQ(world.FaultCount(), expectedFaults); }

  void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrameSeconds);
  }
  void RunSeconds(float seconds) { RunFrames(ToInt(std::round(seconds / kFrameSeconds))); }

  // A new object at the top of the scene with one component.
  template <class T, class... Args>
  T& Spawn(Args&&... args) {
    return Object::Create("Test").Add<T>(std::forward<Args>(args)...);
  }

  Log::Capture log;
  World world;
  int expectedFaults = 0;
};

// For EXPECT_TRUE(IsNear(a, b)), which then prints both.
inline testing::AssertionResult IsNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
  if (glm::distance(a, b) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << fmt::format("({}, {}, {}) is not near ({}, {}, {})", a.x, a.y, a.z, b.x, b.y, b.z);
}

}  // namespace Ostrel
