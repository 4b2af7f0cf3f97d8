/*
 * Drives coroutine routines frame by frame and checks when they run, wait, stop and fail. The
 * fixture's coroutines record their progress in one shared count, and a component owns the running
 * routines. Time moves only when a test runs frames, so exact counts can be expected.
 */
#include "support/world_test.h"

namespace Ostrel {
namespace {

class Routines : public WorldTest {
 protected:
  Routine Count(float seconds, Timeline timeline = Timeline::Game) {
    while (true) {
      ++count;
      co_await Wait(seconds, timeline);
    }
  }

  // go is kept by reference across every wait, so the caller's variable must outlive the routine.
  Routine Stages(const bool& go) {
    co_await EndOfFrame();
    count = 1;
    co_await NextFrame();
    count = 2;
    co_await WaitUntil([&go] { return go; });
    count = 3;
  }

  Routine Outer(const bool& go) {
    co_await Stages(go);
    count *= 10;
  }

  Routine ActThenCount(std::function<void()> act) {
    // held lives in the coroutine's own frame, so reading it after act() shows that the frame
    // outlasts a stop or destroy made from inside it.
    const std::string held(100, 'x');
    co_await NextFrame();
    act();
    count += static_cast<int>(held.size());
    co_await NextFrame();
    count = -1;
  }

  Component& owner = Spawn<Component>();
  int count = 0;
};

TEST_F(Routines, RunAtOnceAndThenByTheirOwnClock) {
  const RoutineHandle game = owner.StartRoutine(Count(1));
  RunFrames(59);
  EXPECT_EQ(count, 1);
  RunFrames();
  EXPECT_EQ(count, 2);

  Time::SetScale(0);
  owner.StartRoutine(Count(1, Timeline::Real));
  RunSeconds(2);
  // The real-time routine adds one at its start and one after each second, 2 + 3 = 5, while the
  // game-time one waits on.
  EXPECT_EQ(count, 5);
  EXPECT_TRUE(game.IsRunning());
}

TEST_F(Routines, WaitForFramesConditionsAndOneAnother) {
  bool go = false;
  const RoutineHandle handle = owner.StartRoutine(Outer(go));
  // Frame 1 ends with 1, frame 2 sets 2, and frame 3 stays at 2 because go is still false.
  for (const int expected : {1, 2, 2}) {
    RunFrames();
    EXPECT_EQ(count, expected);
  }
  go = true;
  RunFrames();
  EXPECT_EQ(count, 30);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, DoNotComeBackWithTheirObject) {
  owner.StartRoutine(Count(0));
  owner.GetObject().SetActive(false);
  owner.StartRoutine(Count(0));
  owner.GetObject().SetActive(true);
  RunFrames(3);
  // Only the very first run counted: deactivating ended that routine, and the one started on an
  // inactive object never began.
  EXPECT_EQ(count, 1);
}

TEST_F(Routines, MayStopThemselvesOrDestroyTheirOwner) {
  RoutineHandle self;
  self = owner.StartRoutine(ActThenCount([&] { self.Stop(); }));
  Component& other = Spawn<Component>();
  other.StartRoutine(ActThenCount([&] { other.GetObject().Destroy(); }));
  RunFrames(4);
  // Each routine adds its 100 after act() and then never resumes, or count would be -1.
  EXPECT_EQ(count, 200);
}

TEST_F(Routines, EndWithALoggedFaultWhenTheyThrow) {
  const auto handle =
      owner.StartRoutine(ActThenCount([] { throw std::runtime_error("flat tyre"); }));
  RunFrames(3);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(log.Contains("flat tyre"));
  expectedFaults = 1;
}

}  // namespace
}  // namespace Ostrel
