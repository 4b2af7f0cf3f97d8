/*
 * Checks rotations, angle blending, saturating integers and curves, mostly at the points where the
 * plain formula breaks down. Rotations are judged by where they send an axis.
 */
#include "engine/core/math.h"

#include <climits>

#include "engine/core/curve.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

TEST(Math, TurnsLeftHandedInTheOrderZXY) {
  EXPECT_TRUE(IsNear(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(IsNear(Euler(90, 0, 0) * kForward, kDown));
  EXPECT_TRUE(IsNear(Euler(0, 0, 90) * kRight, kUp));
  // Right goes up by Z, then forward by X, then right again by Y.
  EXPECT_TRUE(IsNear(Euler(90, 90, 90) * kRight, kRight));
}

TEST(Math, EulerAnglesGiveTheSameRotationBackEvenStraightUp) {
  // The angles come back between 0 and 360, so -10 returns as 350.
  EXPECT_TRUE(IsNear(EulerAngles(Euler(-10, 200, 30)), {350, 200, 30}, 0.01f));
  for (const Vec3& angles :
       {Vec3(90, 40, 10), Vec3(-90, 40, 10), Vec3(135, 0, 0), Vec3(0, 0, 180)}) {
    // Straight up or down, many triples of angles mean the same rotation, so the rotations are
    // compared and not the angles.
    EXPECT_LT(AngleBetween(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.1f) << angles.x;
  }
}

TEST(Math, DegenerateDirectionsStillGiveRotations) {
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  EXPECT_TRUE(IsNear(LookRotation(kUp, kUp) * kForward, kUp));
  EXPECT_TRUE(IsNear(LookRotation(kLeft, kDown) * kUp, kDown));
  // Opposite vectors have no cross product to turn about, so an axis has to be chosen.
  EXPECT_TRUE(IsNear(FromToRotation(kUp, kDown) * kUp, kDown));
}

TEST(Math, AnglesBlendTheShortWayRound) {
  // The result is not wrapped: 350 plus half of the 20 degrees to 10 is 360, not 0.
  EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
  // The short way is -20, and a factor of 2 counts as 1, hence -10.
  EXPECT_FLOAT_EQ(LerpAngle(10, 350, 2), -10);
  EXPECT_TRUE(IsNear(Blend(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f) * kForward, kForward));
}

TEST(Math, WholeNumbersStopAtTheirEnds) {
  EXPECT_EQ(AddSaturated(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(MultiplySaturated(INT_MAX, -2), INT_MIN);
  EXPECT_EQ(ToInt(-1.9), -1);
  EXPECT_EQ(ToInt(std::nan("")), 0);
  Random random;
  // The upper end is excluded, and the span is wider than an int can hold.
  EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
  EXPECT_EQ(random.Range(3, 3), 3);
}

TEST(Curve, PassesThroughItsKeysAndLevelsOffOutsideThem) {
  const Curve hump{{0, 0}, {1, 4}, {3, 2}};
  EXPECT_EQ(hump.At(-1), 0);
  EXPECT_EQ(hump.At(1), 4);
  // Halfway from (1, 4) to (3, 2) lies 3.
  EXPECT_EQ(hump.At(2), 3);
  EXPECT_EQ(hump.At(9), 2);
  EXPECT_FLOAT_EQ(Curve::Line(0, 0, 2, 8).At(0.5f), 2);
}

}  // namespace
}  // namespace Ostrel
