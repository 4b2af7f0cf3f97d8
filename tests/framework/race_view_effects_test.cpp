/*
 * Tests two camera effects, a shake by its strength over time and a radial blur by the pixels it
 * softens. The shake writes into the noise of an orbit rig, and the blur filters work on the
 * picture of the camera they are added to.
 */
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "framework/effects/free_look_camera_shake.h"
#include "framework/effects/radial_blur.h"
#include "support/drawing_test.h"

namespace Ostrel::Framework {
namespace {

using CameraShake = WorldTest;

TEST_F(CameraShake, LastsItsGameTimeAndANewOneReplacesIt) {
  OrbitRig& rig = Spawn<OrbitRig>();
  Object& eye = Object::Create("Eye");
  rig.camera = eye.Add<Camera>();
  // This is a reference into the rig, so it follows what the shake writes there. The 5 must be
  // cleared once the shake is built.
  float& gain = rig.orbits[OrbitRig::kMiddle].noise.amplitudeGain = 5;
  Ref<FreeLookCameraShake> shake;
  World::Build([&] {
    shake = Spawn<FreeLookCameraShake>();
    shake->freeLookCamera = rig;
  });
  EXPECT_EQ(gain, 0);

  shake->ShakeCamera(1, 0.2f);
  RunSeconds(0.15f);
  // The first shake would end 0.05 seconds from here, and its end must not cut off the second.
  shake->ShakeCamera(3, 0.5f);
  Time::SetScale(0);
  // Two seconds with game time standing use up none of the 0.5 seconds. Then 0.45 is still within
  // the shake and 0.55 is past it.
  RunSeconds(2);
  Time::SetScale(1);
  RunSeconds(0.45f);
  EXPECT_EQ(gain, 3);
  EXPECT_NE(eye.Position(), kZero);
  RunSeconds(0.1f);
  EXPECT_EQ(gain, 0);
  EXPECT_EQ(eye.Position(), kZero);
}

using RadialBlurs = DrawingTest;

TEST_F(RadialBlurs, SmearTheRimAndLeaveTheMiddleSharp) {
  Object& eye = Object::Create("Eye");
  eye.Add<Camera>().fieldOfView = 90;
  MeshBuilder bars;
  for (const float y : {-0.1f, -0.85f}) bars.Box({0, y, 1}, {2, 0.05f, 0});
  Spawn<MeshRenderer>(bars.Build(), Material::Unlit());
  // How many rows of the middle column are neither black nor white: at the foot, and at the car.
  const auto softRows = [&] {
    const Bitmap shot = Shot();
    Vec2i rows(0);
    for (int y = 0; y < shot.Height(); ++y) {
      // The comparison serves as the index: rows from 700 down are counted in `x`, and those above
      // in `y`.
      rows[y < 700] += shot.At(270, y).r > 10 && shot.At(270, y).r < 245;
    }
    return rows;
  };

  RadialBlur& blur = eye.Add<RadialBlur>();
  blur.blurSpeed = 0.15f;
  const Vec2i cruising = softRows();
  EXPECT_GT(cruising.x, 10);
  EXPECT_EQ(cruising.y, 0);

  NitroRadialBlur& nitro = eye.Add<NitroRadialBlur>();
  // If the second filter took the unblurred picture, the count would fall to 0, which is outside
  // the tolerance because `cruising.x` is above 10.
  EXPECT_NEAR(softRows().x, cruising.x, 6) << "a second filter gets the first one's picture";
  blur.SetEnabled(false);
  EXPECT_EQ(softRows(), Vec2i(0));
  nitro.intensity = 0.06f;
  EXPECT_GT(softRows().x, cruising.x);
}

}  // namespace
}  // namespace Ostrel::Framework
