/*
 * Moves a target about and checks where OrbitRig puts the camera that follows it. The fixture
 * links camera, target and one orbit, 3 up and 4 back, with its own damping for each axis.
 */
#include "engine/render/orbit_rig.h"

#include "support/world_test.h"

namespace Ostrel {
namespace {

class OrbitRigTest : public WorldTest {
 protected:
  OrbitRigTest() {
    rig.camera = eye.Add<Camera>();
    rig.follow = rig.lookAt = target;
    rig.orbits[OrbitRig::kMiddle] = {.height = 3, .radius = 4, .damping = {0.2f, 0.8f, 0.2f}};
  }

  Object& target = Object::Create("Target");
  Object& eye = Object::Create("Eye");
  OrbitRig& rig = Spawn<OrbitRig>();
};

TEST_F(OrbitRigTest, StaysBehindAndAboveItsTargetAllRoundALoop) {
  for (int degrees = 0; degrees <= 360; degrees += 2) {
    target.SetLocalRotation(AngleAxis(-degrees, kRight));
    RunFrames();
    // The rig trails a target that turns 2 degrees a frame, so half a unit of lag is allowed.
    ASSERT_TRUE(IsNear(eye.Position(), target.PointToWorld({0, 3, -4}), 0.5f)) << degrees;
    ASSERT_TRUE(IsNear(eye.Right(), kRight)) << degrees;
    ASSERT_TRUE(IsNear(eye.Forward(), Normalized(-eye.Position())));
  }
}

TEST_F(OrbitRigTest, MakesUpALagInItsDampingTime) {
  RunFrames();
  target.SetLocalEulerAngles({0, 90, 0});
  RunSeconds(0.4f);
  // The damping time of 0.8 s leaves a hundredth of the lag, so half of it leaves a tenth: 9 of 90
  // degrees, then 0.9.
  EXPECT_NEAR(eye.LocalEulerAngles().y, 81, 0.1f);
  RunSeconds(0.4f);
  EXPECT_NEAR(eye.LocalEulerAngles().y, 89.1f, 0.1f);
}

TEST_F(OrbitRigTest, HoldsStillWithoutATargetAndSnapsToTheNext) {
  RunFrames();
  rig.follow = rig.lookAt = nullptr;
  target.SetPose({100, 0, 0}, Euler(0, 180, 0));
  RunFrames(5);
  EXPECT_TRUE(IsNear(eye.Position(), {0, 3, -4}));
  rig.follow = rig.lookAt = target;
  RunFrames();
  // The target now faces back, so behind it means z = +4, reached in one frame without damping.
  EXPECT_TRUE(IsNear(eye.Position(), {100, 3, 4}));
}

}  // namespace
}  // namespace Ostrel
