/*
 * Checks widgets and effects by building each in an empty world, letting simulated time run and
 * reading back positions, sizes, text or activity. The widget tests share a canvas as their root,
 * while the effect tests spawn bare objects. Many of them look just before and just after the
 * moment a change is due, so the durations passed to RunSeconds and RunFrames are part of what is
 * tested.
 */
#include "engine/os/device.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"
#include "framework/effects/delay_despawn.h"
#include "framework/effects/gold_manager.h"
#include "framework/effects/gravity.h"
#include "framework/effects/look_at_camera.h"
#include "framework/effects/motion_effects.h"
#include "framework/effects/swap_group_effect.h"
#include "framework/utilities/helper_visual.h"
#include "framework/utilities/vector3_extension.h"
#include "framework/widgets/link_opener.h"
#include "framework/widgets/screen_fitters.h"
#include "framework/widgets/setting_drop_down.h"
#include "support/touch.h"
#include "support/world_test.h"

namespace Ostrel::Framework {
namespace {

class Widgets : public WorldTest {
 protected:
  ui::Builder root = ui::Canvas::Create("Canvas").GetObject();
};

// Opening puts the button at the toggle's height, 500, from where it slides to its own 300.
// Closing keeps it active until the slide back is over, between 0.4 and 0.5 seconds.
TEST_F(Widgets, ADropDownFoldsItsButtonsOutAndBackAndLeavesOtherTweensRunning) {
  Ref<SettingDropDown> menu;
  Ref<Object> child;
  World::Build([&] {
    menu = root.Add<SettingDropDown>();
    SwapSprite& toggle = root.Child("Toggle").Y(500).Add<SwapSprite>();
    root.Child("On").Into(toggle.objOn);
    root.Child("Off").Into(toggle.objOff);
    menu->swapSpriteButtonSetting = toggle;
    menu->objButtonChildrens = {root.Child("Sound").Y(300).Into(child).Add<ObjCreationPosition>()};
  });
  EXPECT_FALSE(child->IsActiveSelf());

  // Another screen's closing, which the toggles must leave running.
  Object& other = Object::Create("Other");
  bool closed = false;
  // At 0.8 seconds this outlasts the opening and ends within the one second the test runs, so
  // closed stays false if either toggle stops it.
  Tweens::Scale(other, 0, 0.8f).OnComplete({other, [&closed] { closed = true; }});

  menu->ButtonSetting();
  EXPECT_EQ(child->LocalPosition().y, 500);
  RunSeconds(0.5f);
  EXPECT_EQ(child->LocalPosition().y, 300);
  menu->ButtonSetting();
  RunSeconds(0.4f);
  EXPECT_TRUE(child->IsActiveSelf());
  RunSeconds(0.1f);
  EXPECT_FALSE(child->IsActiveSelf());
  EXPECT_TRUE(closed);
}

// 1920 / 1080 is 1.78 and matches height; 1944 / 1080 is exactly 1.8 and already matches width.
TEST_F(Widgets, TheCanvasMatchesWidthFromARatioOfOnePointEight) {
  for (const auto& [height, match] : {std::pair(1920, 1), {1944, 0}, {2340, 0}}) {
    world.SetScreenSize({1080, height});
    // A new fitter is added after each change of size, so that each height is judged by one that
    // has not yet run.
    root.Add<FixCanvasScaler>();
    EXPECT_EQ(root.Get<ui::Canvas>().Match(), match) << height;
  }
}

// On a screen 1920 high, the anchors leave an eighth above the area, 240, and a quarter below it,
// 480.
TEST_F(Widgets, SafeAreaBarsFillWhatTheAreaLeaves) {
  auto& controller = root.Add<SafeAreaController>();
  root.Child("Top").Into(controller.rectTop);
  root.Child("Bottom").Into(controller.rectBottom);
  root.Child("Area").Into(controller.rectArea).GetRect().SetAnchors({0, 0.25f}, {1, 0.875f});
  RunFrames();
  EXPECT_EQ(controller.rectTop->Size(), Vec2(1080, 240));
  EXPECT_EQ(controller.rectBottom->Size(), Vec2(1080, 480));
}

TEST_F(Widgets, OnlyATapOnALinkOpensIt) {
  std::vector<std::string> opened;
  Device::Get().onOpenUrl.AddListener(
      {world, [&](const std::string& url) { opened.push_back(url); }});
  const auto label = root.Label("Text", "<link=https://a.example>terms</link>", 60).Markup();
  label.Add<LinkOpener>();
  Touch::Tap(label.GetObject());
  // This tap lands 200 pixels beside the link's text and must open nothing more.
  Touch::Tap(Touch::CentreOf(label.GetObject()) + Vec2(200, 0));
  EXPECT_EQ(opened, std::vector<std::string>{"https://a.example"});
}

// Each of these letters takes two bytes in UTF-8, so the text has to be cut by characters. The old
// text goes at once, and after 0.5 of the full second two of the four letters show.
TEST_F(Widgets, TheTypewriterNeverSplitsACharacter) {
  auto& label = root.Label("Text", "old", 60).Get<ui::Label>();
  Helper::DoText(&label, "éèêë", 0.25f, true).SetEase(Ease::Linear);
  EXPECT_EQ(label.Text(), "");
  RunSeconds(0.5f);
  EXPECT_EQ(label.Text(), "éè");
}

using Effects = WorldTest;

// At 60 degrees a second a frame turns one degree. The first goes from 359.5 to 360.5 and is set
// to 0 instead of 0.5, and two more give 2.
TEST_F(Effects, ASpinnerDropsWhatItTurnsPastAFullCircleAndKeepsTheOtherAxes) {
  auto& spinner = Spawn<RotateConfigFx>();
  spinner.GetObject().SetLocalEulerAngles({10, 0, 20});
  spinner.rotateY = true;
  spinner.speedY = 60;
  spinner.y = 359.5f;
  RunFrames(3);
  EXPECT_TRUE(IsNear(spinner.GetObject().LocalEulerAngles(), {10, 2, 20}, 0.01f));
}

TEST_F(Effects, APulseGoesToAndFroAndStartsAfreshOnActivation) {
  auto& pulse = Spawn<ScaleFx>();
  pulse.loop = true;
  pulse.endScaleValue = 2;
  for (const float expected : {2, 1, 2}) {
    RunSeconds(1);
    EXPECT_FLOAT_EQ(pulse.GetObject().LocalScale().x, expected);
  }
  // The pulse is at 2 here, so a scale of 1 right after activation shows that it was reset and not
  // merely resumed.
  pulse.GetObject().SetActive(false);
  pulse.GetObject().SetActive(true);
  EXPECT_EQ(pulse.GetObject().LocalScale().x, 1);
}

// The sign turns on the first frame, sits out the next ten and turns again on the one after. It
// faces against the camera's own direction: with the camera looking right, it looks left.
TEST_F(Effects, ABillboardTurnsToTheCameraEveryEleventhFrame) {
  auto& camera = Spawn<Camera>();
  camera.isMain = true;
  const Object& sign = Spawn<LookAtCamera3D>().GetObject();
  RunFrames();
  camera.GetObject().SetRotation(Euler(0, 90, 0));
  RunFrames(10);
  EXPECT_TRUE(IsNear(sign.Forward(), kBack));
  RunFrames();
  EXPECT_TRUE(IsNear(sign.Forward(), kLeft));
  // The sign stands at the origin, so its local up mapping to world up means that it turned
  // without tilting.
  EXPECT_TRUE(IsNear(sign.PointToWorld(kUp), kUp));
}

TEST_F(Effects, APooledEffectGoesBackAfterEachUse) {
  Templates::Register("Puff", [](Object& puff) { puff.Add<DelayDespawn>().poolKey = "puffs"; });
  Object* puff = Pools::Spawn("puffs", "Puff");
  RunSeconds(2);
  EXPECT_EQ(Pools::Spawn("puffs", "Puff"), puff);
  // The second use gets its own two seconds. Time carried over from the first would have put the
  // effect away by now.
  RunSeconds(1.9f);
  EXPECT_TRUE(puff->IsActiveSelf());
}

// Coins leave the manager for the sky and must come back under it, inactive, however a flight
// ends: by running out, by HideGold or by the sky being switched off. Six rounds go through each
// way twice, so a coin lost in one round leaves a later one short of three.
TEST_F(Effects, TheCoinStockSurvivesMoreFlightsThanItHasCoins) {
  Templates::Register("Coin", [](Object& coin) { coin.Add<GoldFly>(); });
  World::Build([&] {
    auto& made = Spawn<GoldManager>();
    made.animatedCoinTemplate = "Coin";
    made.maxCoins = 3;
  });
  GoldManager& gold = *GoldManager::Instance();
  Object& sky = Object::Create("Sky");

  for (int round = 0; round < 6; ++round) {
    gold.SpawnGoldUI({0, 9, 0}, sky, sky, 2, 5);
    RunSeconds(0.25f);
    ASSERT_EQ(sky.ChildCount(), 3) << round;
    EXPECT_GT(sky.Child(0).Position().y, 2);
    if (round % 3 == 0) RunSeconds(1);
    if (round % 3 == 1) gold.HideGold();
    if (round % 3 == 2) sky.SetActive(false);
    // Switched on in every round, since a sky left inactive by the third way would spoil the next.
    sky.SetActive(true);
    EXPECT_EQ(sky.ChildCount(), 0) << round;
    for (const Object& coin : gold.GetObject().Children()) EXPECT_FALSE(coin.IsActiveSelf());
  }
}

// The velocity is the direction times 3, still exactly that after a second, so the pull is not
// added again in each step. World gravity is off for the body because falling would change y.
TEST_F(Effects, APullSetsTheVelocityOnceAFrameLater) {
  auto& pull =
      Spawn<Collider>(Geometry::Sphere(4), Collider::Kind::Trigger).GetObject().Add<Gravity>();
  auto& body = Spawn<RigidBody>();
  body.useGravity = false;
  pull.AddGravity(body.GetObject().Add<Collider>(Geometry::Sphere(1)), {0, 0, 1}, 3);
  EXPECT_EQ(body.Velocity(), kZero);
  RunSeconds(1);
  EXPECT_TRUE(IsNear(body.Velocity(), {0, 0, 3}));
  // The radius comes from the trigger sphere on the same object.
  EXPECT_EQ(pull.gravityRadius, 4);
}

// The second object slides from x = 1 to the first one's place at 0, then jumps back to 1. The
// callback reads the position itself, which shows that the jump comes before the callback.
TEST_F(Effects, ASwapSlidesOverAndSnapsBack) {
  Ref<SwapGroupEffect> swap;
  World::Build([&] {
    swap = Spawn<SwapGroupEffect>();
    swap->obj_1 = Object::Create("First");
    swap->obj_2 = Object::Create("Second");
    swap->obj_2->SetPosition(kRight);
  });
  float xAtEnd = 0;
  swap->Swap(true, {world, [&] { xAtEnd = swap->obj_2->Position().x; }});
  RunSeconds(0.2f);
  EXPECT_LT(swap->obj_2->Position().x, 0.1f);
  RunSeconds(0.1f);
  EXPECT_EQ(xAtEnd, 1);
}

TEST(Vector3Extension, ComparesSquaredAndRoundsHalvesAsAsked) {
  using namespace Vector3Extension;
  // The limit applies to the squared distance: 0.09 squared is 0.0081, under 0.01, though 0.09
  // itself is over it.
  EXPECT_TRUE(Compare(kZero, {0.09f, 0, 0}, 0.01));
  // Both values are exact halves in binary. By default they go to the even digit, 0.2 and -0.8;
  // rounding away from zero gives 0.3.
  EXPECT_EQ(Round(Vec2(0.25f, -0.75f), 1), Vec2(0.2f, -0.8f));
  EXPECT_EQ(Round(Vec3(0.25f), 1, MidpointRounding::AwayFromZero), Vec3(0.3f));
}

}  // namespace
}  // namespace Ostrel::Framework
