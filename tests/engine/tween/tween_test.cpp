/*
 * Checks easing curves, tweens, sequences and the animator by running time and reading one
 * object's x position. Callbacks add marks to a string, so their order and number can be compared
 * as text. Slides are linear where positions are read midway, which makes most expected values
 * plain shares of the distance.
 */
#include "engine/animation/animator.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

class Tweening : public WorldTest {
 protected:
  Action<> Note(char mark) {
    // Owned by the world, not the object, so a missing mark means that the tween dropped its
    // callback, not that the callback's owner had gone.
    return {world, [this, mark] { trace += mark; }};
  }
  Tween SlideTo(float x, float seconds) {
    return Tweens::MoveLocal(object, {x, 0, 0}, seconds).SetEase(Ease::Linear);
  }
  float XAfter(float seconds) {
    RunSeconds(seconds);
    // Rounded to hundredths, so that summed frame times do not break exact comparisons.
    return std::round(object.LocalPosition().x * 100) / 100;
  }

  Object& object = Object::Create("Mover");
  std::string trace;
};

TEST(Ease, HasTheUsualShapes) {
  const struct {
    Ease ease;
    // Each value follows from the curve's formula: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
    // OutBack passes 1 before it settles.
    float t, value;
  } cases[] = {{Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutCubic, 0.25f, 0.0625f},
               {Ease::OutSine, 1 / 3.0f, 0.5f},     {Ease::OutBack, 0.5f, 1.0877f},
               {Ease::OutBounce, 1 / 2.75f, 1},     {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
               {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::InExpo, 0, 0}};
  for (const auto& c : cases) EXPECT_NEAR(Eased(c.ease, c.t), c.value, 1e-3) << int(c.ease);
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndCompletesOnce) {
  const Tween tween = Tweens::Move(object, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete(Note('c'));
  RunSeconds(0.25f);
  object.SetPosition({2, 0, 0});
  // The start is read when the delay ends, so it is 2 and not 0. Half a second in, the default
  // ease has covered 0.75 of the way: 2 + 8 * 0.75 = 8.
  EXPECT_EQ(XAfter(0.75f), 8);
  EXPECT_EQ(XAfter(0.5f), 10);
  EXPECT_FALSE(tween.IsAlive());
  RunSeconds(1);
  EXPECT_EQ(trace, "c");
}

TEST_F(Tweening, StandsStillWithGameTimeWhileDelayedCallsGoOn) {
  Time::SetScale(0);
  SlideTo(10, 1);
  Tweens::DelayedCall(object, 0.5f, Note('d'));
  object.SetActive(false);
  EXPECT_EQ(XAfter(1), 0);
  // The delayed call ignores both the stopped game time and its inactive object.
  EXPECT_EQ(trace, "d");
}

TEST_F(Tweening, LoopsThereAndBack) {
  SlideTo(10, 1).SetLoops(2, LoopType::Yoyo).OnComplete(Note('c'));
  // A quarter of the way back from 10. Completion is reported once, after both loops.
  EXPECT_EQ(XAfter(1.25f), 7.5f);
  EXPECT_EQ(XAfter(2), 0);
  EXPECT_EQ(trace, "c");
}

TEST_F(Tweening, APlacedAnimationPlaysBackwardsAndAgain) {
  auto& animation = object.Add<TweenAnimation>([&](Object&) { return SlideTo(10, 1); });
  // Adding the animation does not start it.
  EXPECT_EQ(XAfter(1), 0);
  animation.Restart();
  EXPECT_EQ(XAfter(2), 10);
  animation.PlayBackwards();
  EXPECT_EQ(XAfter(0.25f), 7.5f);
  animation.Restart();
  // Restart() returns to the start at once, even in the middle of a backward run.
  EXPECT_EQ(XAfter(0), 0);
  EXPECT_EQ(XAfter(0.5f), 5);
}

TEST_F(Tweening, ASequenceKeepsItsOrderInEveryRound) {
  Sequence(object)
      .AppendCallback(Note('a'))
      .Append(SlideTo(10, 1))
      .Join(Tweens::Scale(object, 2, 0.5f).OnComplete(Note('b')))
      .AppendInterval(1)
      .Append(SlideTo(20, 1))
      .AppendCallback(Note('c'))
      .SetLoops(2)
      .OnComplete(Note('!'));
  // A round lasts 3 seconds: slide to 10, rest for 1, slide to 20. The scaling is joined to the
  // first slide and adds no time.
  EXPECT_EQ(XAfter(1.5f), 10);
  EXPECT_EQ(XAfter(1), 15);
  // 3.5 seconds in, the second round is halfway through its first slide, from 0 again and not from
  // the 20 where the first round ended.
  EXPECT_EQ(XAfter(1), 5);
  EXPECT_EQ(XAfter(3), 20);
  EXPECT_EQ(trace, "abcabc!");
}

TEST_F(Tweening, ACallbackMayKillEverythingOrDestroyTheOwner) {
  // The first callback kills the very sequence that is calling it, so neither its next step nor
  // the delayed call may follow.
  Sequence(object).AppendCallback([] { Tweens::KillAll(); }).AppendCallback(Note('x'));
  Tweens::DelayedCall(object, 0, Note('y'));
  RunFrames(2);

  // Here the owner goes during the tween's own update, which must end both this tween and the
  // delayed call.
  SlideTo(10, 1).OnUpdate({object, [&] { object.Destroy(); }}).OnComplete(Note('z'));
  Tweens::DelayedCall(object, 0.5f, Note('w'));
  RunSeconds(2);
  EXPECT_EQ(trace, "");
  EXPECT_EQ(Tweens::AliveCount(), 0);
}

TEST_F(Tweening, AnAnimatorFollowsItsFlagsSpeedAndEvents) {
  auto& animator = object.Add<Animator>();
  animator.AddState({.name = "Idle", .transitions = {{.to = "Fall", .flag = "Falls"}}});
  animator.AddState({.name = "Fall",
                     .duration = 2,
                     .pose = {object,
                              [&](float time) {
                                object.SetLocalPosition({time, 0, 0});
                              }},
                     .events = {{1, 7}, {2, 8}},
                     .transitions = {{.to = "Idle"}}});
  animator.onEvent = {object, [&](int id) {
                        trace += std::to_string(id);
                        // Clearing the flag keeps Idle from passing straight back to Fall.
                        animator.SetFlag("Falls", false);
                      }};
  EXPECT_EQ(XAfter(1), 0);

  animator.speed = 2;
  animator.SetFlag("Falls", true);
  // 0.75 seconds at speed 2 is a state time of 1.5, past the event at 1 but not the one at 2.
  EXPECT_EQ(XAfter(0.75f), 1.5f);
  EXPECT_EQ(trace, "7");
  // The state is posed at its full 2 seconds and sends its last event before its transition
  // without a flag leads back to Idle.
  EXPECT_EQ(XAfter(3), 2);
  EXPECT_EQ(trace, "78");
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
}  // namespace Ostrel
