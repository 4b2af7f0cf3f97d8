/*
 * Plays simulated touches on a small scene to check how input components hear fingers and turn
 * drags into movement. The fixture sets up a canvas whose bar blocks touches and a main camera ten
 * units from the plane the targets move in. A test spawns its components, plays the touches, then
 * compares either the log in heard or a target's position.
 */
#include "support/touch.h"

#include "engine/ui/builder.h"
#include "framework/touch/game_input.h"
#include "framework/touch/input_translate.h"
#include "support/world_test.h"

namespace Ostrel::Framework {
namespace {

// The interface covers the bottom fifth of the screen. With a lens of 90° on 960 pixels, ten units
// away a unit is 48 pixels.
class TouchComponents : public WorldTest {
 protected:
  static constexpr Vec2 kOpen{270, 600}, kOnUi{270, 50};

  TouchComponents() {
    const ui::Builder root = ui::Canvas::Create("Canvas").GetObject();
    root.Child("Bar").StretchX().Height(384).Bottom(0).BlocksTouch();
    auto& camera = Spawn<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 90;
    camera.GetObject().SetPosition({0, 0, -10});
  }

  template <class Follower>
  void Record(char mark) {
    auto& follower = Spawn<Follower>();
    // The callbacks run after Record has returned, so they hold their own copies of mark and kind.
    const auto note = [&](char kind) -> Action<const Finger&> {
      return {world,
              [=, this](const Finger& f) { heard += fmt::format("{}{}{} ", mark, kind, f.index); }};
    };
    follower.onFingerDown = note('v');
    follower.onFingerUp = note('^');
  }

  static Action<const Vec3&> Follow(const Component& mover) {
    return {mover, [&mover](const Vec3& to) { mover.GetObject().SetPosition(to); }};
  }

  std::string heard;
};

// The second press is heard as one more down of finger 0, and of the two releases just one is
// heard.
TEST_F(TouchComponents, OnlyTheFirstFingerIsFollowed) {
  Record<GameInput>('g');
  Touch::Press(kOpen, 0);
  Touch::Press(kOpen, 1);
  Touch::Release(kOpen, 0);
  Touch::Release(kOpen, 1);
  EXPECT_EQ(heard, "gv0 gv0 g^0 ");
}

TEST_F(TouchComponents, ATouchOnTheInterfaceReachesOnlyTheGamesUp) {
  Record<GameInput>('g');
  Record<GameInputUI>('u');
  Touch::Tap(kOnUi);
  EXPECT_EQ(heard, "g^0 ");
}

TEST_F(TouchComponents, ADragMovesTheTargetWithTheFingerInFramesAndInStepsAlike) {
  auto& byFrame = Spawn<InputTranslate>();
  auto& byStep = Spawn<InputTranslatePhysics>();
  auto& unheard = Spawn<InputTranslate>();
  byFrame.OnTranslate = Follow(byFrame);
  InputHelper::OnTranslate = Follow(byStep);

  // This drag starts on the bar and must move nothing. The next one, of 96 and -48 pixels, gives
  // (2, -1) at 48 pixels a unit.
  Touch::Drag(kOnUi, kOpen);
  Touch::Release(kOpen);
  Touch::Drag(kOpen, kOpen + Vec2(96, -48), 40);
  RunFrames(2);
  EXPECT_TRUE(IsNear(byFrame.GetObject().Position(), {2, -1, 0}));
  EXPECT_TRUE(IsNear(byStep.GetObject().Position(), {2, -1, 0}));
  EXPECT_EQ(unheard.GetObject().Position(), kZero);
}

TEST_F(TouchComponents, DampingPlaysAMoveOutAndASelectableMustBeSelected) {
  auto& selectable = Spawn<Selectable>();
  auto& mover = selectable.GetObject().Add<InputTranslate>();
  mover.OnTranslate = Follow(mover);
  // Damping of ln 2 leaves half of a move to go after a second. The 96 pixels are two units, so x
  // comes near 1; the 100 pixels dragged before the selection must not count.
  mover.damping = std::log(2.0f);

  Touch::Drag(kOpen - Vec2(100, 0), kOpen);
  selectable.isSelected = true;
  Touch::Move(kOpen + Vec2(96, 0));
  RunFrames(59);
  EXPECT_NEAR(mover.GetObject().Position().x, 1, 0.02f);
}

}  // namespace
}  // namespace Ostrel::Framework
