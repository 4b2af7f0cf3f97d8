/*
 * Plays the tutorial from a new save to its end, in several screen shapes and again from the save
 * left after each step, and then tests the overlay alone over two plain buttons. The long runs
 * either follow a fixed script or tap wherever the hand points, and both must finish with the same
 * wheel fitted. The overlay is one shared instance with a delay of about a second before its hand
 * appears, so the waits in the overlay tests fall on either side of that moment. The last test
 * covers a component that logs collisions.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/os/device.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/interface.h"
#include "screens/kit/buttons.h"
#include "screens/tutorial/popup_tutorial.h"
#include "screens/tutorial/test_aid.h"
#include "playtest/targets.h"
#include "support/game_test.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

// What a new player does. Each is a playtest script.
constexpr const char* kSteps[] = {
    "until PopupTutorial",
    "drive\n until PopupGameOver",
    "tap PopupGameOver/ButtonUpgrade\n until PopupRewardProgress",
    "tap PopupRewardProgress/ButtonTapToContinue\n until PopupCarUpgrade",
    "tap PopupCarUpgrade/ButtonUpgrade",
    "tap PopupCarUpgrade/ButtonUpgrade\n tap PopupCarUpgrade/ButtonUpgrade",
    "tap PopupCarUpgrade/ButtonClose",
    "tap PopupStorage/ButtonWheel",
    "tap PopupStorage/ButtonClick#1",
    "tap PopupStorage/ButtonUnlock_Free",
    "tap PopupMenuSelect/ButtonClick#2\n gone PopupTutorial",
    "drive\n until PopupGameOver",
    "tap PopupGameOver/ButtonClose\n tap PopupRewardProgress/ButtonTapToContinue\n until "
    "PopupTutorial",
    "tap PopupMenuSelect/ButtonClick#0\n until PopupTutorial",
    "tap PopupShop/ButtonFree\n tap PopupReward/ButtonClose",
};

class TutorialTest : public GameTest {
 protected:
  // Claiming the free coins in the shop comes after the tutorial state is done, so both have to be
  // checked.
  static bool IsFinished() {
    return Progress().TutorialPrefs.IsTutorial(TutState::Done) &&
           Progress().GameInfoPrefs.isClaimFreeCoinInShop;
  }

  static void ExpectFreeWheelFitted() {
    const CarPrefs& car = *Progress().GameCarPrefs.SelectedCar();
    EXPECT_EQ(car.wheelUpgradeLevel, 3);
    EXPECT_EQ(car.wheelInfo.material_id, 1);
  }

  // What the hand points at, or null.
  static const Object* Pointed() {
    if (!PopupTutorial::Instance) return nullptr;
    // The hand is attached beneath the object it points at, so its parent is the answer. A hidden
    // hand points at nothing, whatever its parent is.
    const Object& hand = *PopupTutorial::Instance->handTut->bg;
    return hand.IsActiveInHierarchy() ? hand.Parent() : nullptr;
  }

  static bool CanTap(std::string_view target) {
    const Object* object = Playtest::FindTarget(target);
    // A target that doesn't exist gives false, just like one that is covered.
    return object && ui::IsReachable(*object);
  }

  // Taps where the hand points, and otherwise just races on.
  void FollowTheHand() {
    // The limit of 60 turns ends the loop when a save gets stuck, and the caller then reports the
    // open screens. The hand is tried first because the overlay blocks taps elsewhere; a turn with
    // nothing to tap just waits.
    for (int turn = 0; turn < 60 && !IsFinished(); ++turn) {
      Play("wait 2");
      if (const Object* target = Pointed()) {
        session->TapAt(Playtest::CentreOf(*target));
      } else if (CanTap("PopupMainMenu/ButtonTapToStart")) {
        Play("drive");
      } else if (CanTap("PopupGameOver/ButtonClose")) {
        Play("tap PopupGameOver/ButtonClose");
      } else if (CanTap("PopupRewardProgress/ButtonTapToContinue")) {
        Play("tap PopupRewardProgress/ButtonTapToContinue");
      }
    }
  }

  void ExpectHoleOnTarget() {
    const Object* target = Pointed();
    // Steps that end in a race or on a plain screen have no target, and nothing is checked for
    // them.
    if (!target) return;
    const Vec2 hole = ui::ScreenBoxOf(*PopupTutorial::Instance->holeMask->imgHoleMask).Centre();
    // The hole may be up to 10 pixels off the target's centre.
    EXPECT_LT(glm::distance(hole, ui::ScreenBoxOf(*target).Centre()), 10) << target->Path();
    EXPECT_TRUE(ui::IsReachable(*target)) << target->Path();
  }
};

class TutorialOnScreen : public TutorialTest,
                         public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TutorialOnScreen, LeadsANewPlayerToTheEnd) {
  options.size = {GetParam().first, GetParam().second};
  Launch();
  for (const char* step : kSteps) {
    Play(step);
    // Gives the overlay time to appear and settle before the hole is measured.
    Play("wait 3");
    ExpectHoleOnTarget();
  }
  // The end has to be in the save, not just in the running game.
  Relaunch();
  EXPECT_TRUE(IsFinished());
  ExpectFreeWheelFitted();
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialOnScreen,
                         testing::Values(std::pair{540, 960}, std::pair{450, 1050},
                                         std::pair{768, 1024}));

TEST_F(TutorialTest, GoesOnAfterARelaunchAtAnyStep) {
  // A step that changes nothing in the save leads to the same relaunch as the one before it.
  std::map<std::string, std::string> stepOfSave;
  Launch();
  for (const char* step : kSteps) {
    Play(step);
    // Forces the save out now, so that the stored text belongs to the step just played.
    DataManager::Instance().OnSaveData();
    // For an equal save emplace keeps the entry already there, so the map names the first step
    // that led to it and each distinct save is played once.
    stepOfSave.emplace(Device::Get().store.GetString(DataManager::dataKey), step);
  }
  // The map runs in order of the save texts, not of the steps. That does no harm, because each
  // turn quits and starts from its own save.
  for (const auto& [save, step] : stepOfSave) {
    SCOPED_TRACE("after: " + step);
    Quit();
    GiveSave(save);
    EnterRaceScene();
    FollowTheHand();
    EXPECT_TRUE(IsFinished()) << "stuck on " << Playtest::OpenScreens();
    ExpectFreeWheelFitted();
  }
}

// The overlay alone, over two buttons.
class OverlayTest : public TutorialTest {
 protected:
  void SetUp() override {
    GiveSave(R"({"TutorialPrefs":{"saveState":4}})");
    EnterRaceScene();
    const ui::Builder page = ui::Canvas::Create("Page", 1).GetObject();
    // The offset keeps the two buttons apart, so that blocking one can be told from blocking the
    // other.
    target = BareButton(page, "Target", {}).Y(300).GetObject();
    BareButton(page, "Other", {});
  }

  Ref<Object> target;
};

TEST_F(OverlayTest, LetsOnlyItsTargetBeTappedAndPutsItBack) {
  const Vec3 place = target->LocalPosition();
  for (const bool enableClick : {true, false}) {
    // The second turn calls Show while the first overlay is still up. The hand must go away and
    // wait its second again, which the null check at 0.9 s proves.
    PopupTutorial::Show(*target, {.hand = HandTutData{true, enableClick}, .hole = HoleMaskData{}});
    Play("wait 0.9");
    EXPECT_EQ(Pointed(), nullptr);
    Play("wait 0.2");
    EXPECT_EQ(Pointed(), target.Get());
    EXPECT_EQ(CanTap("Page/Target"), enableClick);
    EXPECT_FALSE(CanTap("Page/Other"));
  }
  PopupTutorial::Dismiss();
  EXPECT_EQ(target->LocalPosition(), place);
  // The last Show had blocked the target too, so this proves that dismissing gives the clicks
  // back.
  EXPECT_TRUE(CanTap("Page/Target"));
}

TEST_F(OverlayTest, ClosedDuringItsWaitItLeavesTheTargetAlone) {
  PopupTutorial::PointAt(*target, {}, {1, 1});
  Play("wait 0.5");
  PopupTutorial::Dismiss();
  // Passes the moment when the hand would have come. A wait that was still running would leave a
  // child or a canvas on the target.
  Play("wait 1");
  EXPECT_EQ(target->ChildCount(), 0);
  EXPECT_EQ(target->Get<ui::Canvas>(), nullptr);
}

TEST_F(OverlayTest, StopsBlockingWhenItsTargetLeavesTheScreen) {
  PopupTutorial::PointAt(*target, {}, {1, 1});
  // The target goes away during the wait, before anything has been lifted.
  target->SetActive(false);
  Play("wait 2");
  EXPECT_TRUE(CanTap("Page/Other"));
}

// A hand in the 3D scene lifts nothing, and what it points at stays where it is.
TEST_F(OverlayTest, AHandInTheSceneMovesNothingAndGivesWayToTheNextLift) {
  const Vec3 place = target->LocalPosition();
  Object& sign = Object::Create("Sign");
  sign.SetLocalPosition({4, 2, 9});
  Object& holder = sign.AddChild("HandHolder");
  PopupTutorial::PointAt(*target, {}, {1, 1});
  PopupTutorial& overlay = *PopupTutorial::Instance;

  overlay.AddHandWorldSpace(sign, holder);
  EXPECT_EQ(overlay.parent.Get(), &sign);
  EXPECT_EQ(overlay.handParent.Get(), &holder);
  EXPECT_TRUE(IsNear(target->LocalPosition(), place)) << "the lifted target goes back first";
  overlay.RemoveHandWorldSpace();
  EXPECT_EQ(overlay.parent, nullptr);
  EXPECT_EQ(overlay.handParent, nullptr);

  // The lift asked for by PointAt is still waiting. When its second is over it takes the hand from
  // the scene, and the target becomes the parent.
  overlay.AddHandWorldSpace(sign, holder);
  Play("wait 1.1");
  EXPECT_EQ(Pointed(), target.Get());
  EXPECT_EQ(overlay.parent.Get(), target.Get());
  PopupTutorial::Dismiss();
  Play("wait 0.5");
  EXPECT_TRUE(IsNear(target->LocalPosition(), place));
  EXPECT_TRUE(IsNear(sign.LocalPosition(), {4, 2, 9}));
  // Lifting gives an object a canvas; the sign was never lifted, so it must have none.
  EXPECT_EQ(sign.Get<ui::Canvas>(), nullptr);
}

class TestAid : public WorldTest {};

TEST_F(TestAid, LogsEachBlowAsItsFirstNormalTimesTheImpulse) {
  struct Witness : Component {
    void OnContactStarted(const Collision& blow) override {
      // Works out the expected push independently of the log: the first contact's normal, scaled
      // by the length of the impulse.
      pushes.push_back(blow.points.front().normal * glm::length(blow.impulse));
    }
    std::vector<Vec3> pushes;
  };
  Object::Create("Floor").Add<Collider>(Geometry::Box({20, 1, 20}, {0, -0.5f, 0}));
  Object& ball = Object::Create("Ball");
  ball.SetPosition({0, 2, 0});
  ball.Add<Collider>(Geometry::Sphere(0.5f));
  RigidBody& body = ball.Add<RigidBody>();
  // Without gravity nothing brings the ball back after it bounces, so there is a single blow. At
  // 10 units a second from a height of 2 it lands well within the half second.
  body.useGravity = false;
  body.SetVelocity(kDown * 10.0f);
  const Witness& witness = ball.Add<Witness>();
  ball.Add<Ostrel::Test>();
  // Has neither a collider nor a body, and must add nothing to the log. The match below allows
  // exactly one error.
  Object::Create("Loose").Add<Ostrel::Test>();
  RunSeconds(0.5f);

  ASSERT_EQ(witness.pushes.size(), 1u);
  const Vec3 push = witness.pushes.front();
  EXPECT_GT(push.y, 1);
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(
                                fmt::format("({:.2f}, {:.2f}, {:.2f})", push.x, push.y, push.z))));
}

}  // namespace
}  // namespace Ostrel
