/*
 * Checks splines as pure geometry, then the components that use them in a world. Samples are taken
 * by distance, by fraction or by nearest point, and carry an orientation as well as a place. The
 * projector and follower tests move objects over frames and compare them with the path's own
 * samples.
 */
#include "engine/spline/spline_path.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

constexpr float kRadius = 40;

// An upright loop from the origin along +Z, which comes out 2 units beside where it went in.
Spline Loop() {
  std::vector<SplinePoint> points;
  // 400 degrees goes 40 past a full turn, so the way out runs alongside the way in for a while. At
  // 180 degrees the point is {1, 80, 0} with its up vector pointing down.
  for (int degrees = 0; degrees <= 400; degrees += 10) {
    const Vec3 up = AngleAxis(static_cast<float>(-degrees), kRight) * kUp;
    points.push_back({(kUp - up) * kRadius + kRight * (static_cast<float>(degrees) / 180), up});
  }
  return Spline(points);
}

TEST(Spline, IsMeasuredByLengthWhateverTheSpacingOfItsPoints) {
  // Uneven gaps and a repeated point: a quarter of the length is 25, not a quarter of the points,
  // and the piece of no length must not upset the measuring.
  const Spline line({{{0, 0, 0}}, {{0, 0, 1}}, {{0, 0, 1}}, {{0, 0, 10}}, {{0, 0, 100}}});
  EXPECT_NEAR(line.Length(), 100, 1e-3);
  EXPECT_TRUE(IsNear(line.AtFraction(0.25).position, {0, 0, 25}));
  EXPECT_TRUE(IsNear(line.AtDistance(-5).position, kZero));
  // Distances off either end are held to the ends.
  EXPECT_EQ(line.AtDistance(1e30f).fraction, 1);
  EXPECT_NEAR(line.Nearest({7, 3, 61.5f}).fraction, 0.615, 1e-5);
  EXPECT_EQ(line.Nearest({0, 0, 500}).fraction, 1);
}

TEST(Spline, WithoutLengthAnswersWithItsOnlyPlace) {
  EXPECT_EQ(Spline().Nearest({1, 2, 3}).fraction, 0);
  EXPECT_TRUE(IsNear(Spline({{kOne}, {kOne}}).AtFraction(0.5).position, kOne));
}

TEST(Spline, IsUpsideDownAtTheTopOfALoop) {
  // Half the circumference, pi * 40, leads to the top, where travel runs backwards while right
  // stays right.
  const SplineSample top = Loop().AtDistance(kPi * kRadius);
  EXPECT_TRUE(IsNear(top.position, {1, 2 * kRadius, 0}, 0.05f));
  EXPECT_TRUE(IsNear(top.Rotation() * kUp, kDown, 0.01f));
  EXPECT_TRUE(IsNear(top.Rotation() * kForward, kBack, 0.01f));
  EXPECT_TRUE(IsNear(top.Right(), kRight, 0.01f));
}

using SplinePathTest = WorldTest;

TEST_F(SplinePathTest, ProjectorKeepsToItsStrandUntilItsObjectLeaps) {
  auto& path = Spawn<SplinePath>(Loop());
  auto& projector = Spawn<SplineProjector>();
  Object& target = Object::Create("Target");
  projector.Bind(path, target);
  // This far to the right, the loop's way out is nearer than its way in.
  for (float distance = 1; distance < 10; ++distance) {
    // The object is 3 units from the way in but only about 1 from the way out, so a search of the
    // whole path would pick the wrong strand. Steps of 1 keep each result close to the last.
    projector.GetObject().SetPosition(path.AtDistance(distance).position + kRight * 3.0f);
    RunFrames();
    ASSERT_NEAR(projector.Result().distance, distance, 0.05);
  }
  // The path is about 279 units long, 400 degrees at radius 40, so 280 is held to its end, on the
  // way out.
  projector.GetObject().SetPosition(path.AtDistance(280).position);
  RunFrames();
  EXPECT_TRUE(IsNear(target.Position(), path.AtDistance(280).position, 0.01f));
}

TEST_F(SplinePathTest, FollowerRidesAPathThatItsObjectHasMovedAndStopsAtTheEnd) {
  auto& path = Spawn<SplinePath>(Spline({{kZero}, {kForward * 30.0f}}));
  path.GetObject().SetPose({0, 5, 0}, Euler(0, 90, 0));
  auto& follower = Spawn<SplineFollower>();
  follower.spline = path;
  follower.speed = 10;
  RunSeconds(1);
  // The path object's quarter turn sends local +Z along +X and lifts it by 5, so 10 units of
  // travel end at {10, 5, 0}.
  EXPECT_TRUE(IsNear(follower.GetObject().Position(), {10, 5, 0}, 0.01f));
  RunSeconds(5);
  EXPECT_TRUE(IsNear(follower.GetObject().Position(), {30, 5, 0}, 0.01f));
  follower.Restart();
  // No frame is run here: Restart() puts the object back at once.
  EXPECT_TRUE(IsNear(follower.GetObject().Position(), {0, 5, 0}));
}

}  // namespace
}  // namespace Ostrel
