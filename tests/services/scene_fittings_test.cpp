/*
 * Checks how two ad components change the camera's depth and the object's scale on a tall screen.
 */
#include "services/scene_fittings.h"

#include "engine/render/camera.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

using SceneFittings = WorldTest;

TEST_F(SceneFittings, ANativeAdSendsItsCameraBackAndStretchesItsTouchArea) {
  world.SetScreenSize({960, 2160});
  Camera& camera = Spawn<Camera>();
  Object& ad = camera.GetObject();
  ad.SetLocalScale({4, 3, 2});
  ad.Add<NativeAdsChangeDepth>();
  ad.Add<UpdateSizeNativeCollider>();
  RunFrames(2);
  EXPECT_EQ(camera.depth, -1);
  // X goes from 4 to 2 and Y from 3 to 6, while Z stays 2.
  EXPECT_TRUE(IsNear(ad.LocalScale(), {2, 6, 2}));

  ad.SetActive(false);
  EXPECT_EQ(camera.depth, 5);
}

}  // namespace
}  // namespace Ostrel
