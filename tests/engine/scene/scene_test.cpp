/*
 * Exercises the world that runs components: hook order, activation, destruction, placement,
 * templates, scene loads, pools and work posted from threads. A probe component writes a word for
 * each hook into a shared string, and the tests compare that string with the expected sequence.
 * Destruction and scene changes take effect as frames run, so tests look both before and after
 * running one. Taking the trace also empties it, which separates the setup from what is being
 * checked.
 */
#include <thread>

#include "engine/scene/main_thread_queue.h"
#include "engine/scene/pools.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

// Writes each hook into a trace, and can be told to do something in one of them.
class Probe : public Component {
 public:
  explicit Probe(std::shared_ptr<std::string> trace, std::string prefix = "")
      : trace(std::move(trace)), prefix(std::move(prefix)) {}

  // Callbacks by hook name, each used up by the first call of its hook.
  std::map<std::string, std::function<void()>> during;

 private:
  void OnCreate() override { Note("create"); }
  void OnActivated() override { Note("on"); }
  void OnDeactivated() override { Note("off"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsFrame() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnTeardown() override { Note("teardown"); }
  void OnAppPause(bool) override { Note("pause"); }

  void Note(const std::string& hook) {
    *trace += prefix + hook + ' ';
    // The entry is taken out of the map before it runs, so it fires once, and the callback may set
    // off the same hook again without recursing into itself.
    if (auto act = during.extract(hook)) act.mapped()();
  }

  // Shared with the fixture, so a hook that runs after the fixture's own member is gone still has
  // a string to write to.
  std::shared_ptr<std::string> trace;
  std::string prefix;
};

// Only what overrides a per-frame hook, directly, through a base or privately, is put in its loop.
struct Still : Component {};
struct Stepping : Component {
  void OnPhysicsFrame() override {}
};
struct SteppingToo : Stepping {};
static_assert(!OverridesPhysicsFrame<Still> && !OverridesFrame<Still> &&
              !OverridesLateFrame<Still>);
// The override is inherited here, and in Probe below it is private; both must still be found.
static_assert(OverridesPhysicsFrame<SteppingToo> && !OverridesFrame<SteppingToo>);
static_assert(OverridesPhysicsFrame<Probe> && OverridesFrame<Probe> && OverridesLateFrame<Probe>);

class Scene : public WorldTest {
 protected:
  std::string TakeTrace() { return std::exchange(*trace, {}); }

  std::shared_ptr<std::string> trace = std::make_shared<std::string>();
};

TEST_F(Scene, CallsTheHooksInOrderAndDestroysAtTheEndOfTheFrame) {
  const Ref probe = Spawn<Probe>(trace);
  world.NotifyPause(true);
  probe->GetObject().Destroy();
  // Destroy() only marks the object: the reference holds until the frame ends, and the probe still
  // gets its full set of frame hooks.
  EXPECT_TRUE(probe);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "create on pause first step frame late off teardown ");
  EXPECT_FALSE(probe);
}

TEST_F(Scene, StepsSixtyFourTimesASecondAndNotAtAllWhileTimeStands) {
  Spawn<Probe>(trace);
  RunSeconds(1);
  // Of the words written here only "step" contains a p, so counting that letter counts the physics
  // steps. No pause is sent in this test, as it would add another.
  EXPECT_EQ(std::ranges::count(TakeTrace(), 'p'), 64);
  Time::SetScale(0);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "frame late ");
}

TEST_F(Scene, AnInactiveParentSilencesItsChildrenUntilItReturns) {
  Object& parent = Object::Create("Parent");
  Probe& probe = parent.AddChild("Child").Add<Probe>(trace);
  RunFrames();
  TakeTrace();

  parent.SetActive(false);
  RunFrames();
  // The probe switches its parent off from inside its own "on", so the first SetActive(true)
  // yields "on off" and the second is needed to bring it back. "first" does not appear again,
  // since it ran before the trace was taken.
  probe.during["on"] = [&] { parent.SetActive(false); };
  parent.SetActive(true);
  parent.SetActive(true);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "off on off on step frame late ");
}

TEST_F(Scene, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
  Probe& probe = Object::Create("Car").AddChild("Wheel").Add<Probe>(trace);
  probe.during["frame"] = [] { Ref<Object>()->SetActive(true); };
  RunFrames();
  // Note() writes "frame" before it calls the callback, so the word is there despite the throw,
  // and "late" shows that the same component's next hook still ran.
  EXPECT_TRUE(TakeTrace().ends_with("frame late "));
  EXPECT_TRUE(log.Contains("Car/Wheel: followed an empty reference to Ostrel::Object"));
  expectedFaults = 1;
}

TEST_F(Scene, ATeardownMayDestroyAndCreateMore) {
  Object& parent = Object::Create("Parent");
  Object& other = Object::Create("Other");
  Object& child = parent.AddChild("Child");
  // While the child is being torn down, it destroys an unrelated object and its own parent, and
  // gains a new child. That late child is created and torn down without ever being activated, and
  // all of it is gone within the one frame.
  child.Add<Probe>(trace).during["teardown"] = [&] {
    other.Destroy();
    parent.Destroy();
    child.AddChild("Late").Add<Probe>(trace, "late-");
  };
  child.Destroy();
  RunFrames();
  EXPECT_TRUE(TakeTrace().ends_with("late-create late-teardown "));
  EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(Scene, PlacementFollowsTheParentAndSurvivesAChangeOfParent) {
  Object& parent = Object::Create("Parent");
  Object& child = parent.AddChild("Child");
  child.SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(IsNear(child.Position(), {0, 0, 1}));

  parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
  parent.SetLocalScale(2);
  // The parent's quarter turn takes the child's +Z to +X and its scale doubles the offset: 10 + 2
  // * 1 = 12. Going back, 14 lies 2 beyond the child, which is 1 in its local units.
  EXPECT_TRUE(IsNear(child.Position(), {12, 0, 0}));
  EXPECT_TRUE(IsNear(child.PointToLocal({14, 0, 0}), {0, 0, 1}));

  // A parent under its own child would form a cycle, so the call is refused before anything moves.
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);
  // With no parent left, the local values must take over the whole world pose: position, turn and
  // scale.
  child.SetParent(nullptr, Object::Keep::WorldPose);
  EXPECT_TRUE(IsNear(child.LocalPosition(), {12, 0, 0}));
  EXPECT_TRUE(IsNear(child.Forward(), kRight));
  EXPECT_TRUE(IsNear(child.LocalScale(), Vec3(2)));
}

TEST_F(Scene, ATemplateIsWholeBeforeAnyOfItsHooksRun) {
  Templates::Register("Parts/Inner", [&](Object& root) { root.Add<Probe>(trace, "inner-"); });
  Templates::Register("Parts/Outer", [&](Object& root) {
    root.Add<Probe>(trace);
    Templates::Instantiate("Parts/Inner", &root);
    *trace += "built ";
  });
  EXPECT_EQ(Templates::Instantiate("Parts/Outer")->Child(0).Path(), "Outer/Inner");
  // "built" comes first because hooks are held back until the outermost template is done. Then all
  // are created before any is activated, so a hook can count on the whole tree.
  EXPECT_EQ(TakeTrace(), "built create inner-create on inner-on ");
}

TEST_F(Scene, AMissingOrFailingTemplateLeavesNothingBehind) {
  EXPECT_EQ(Templates::Instantiate("Parts/None"), nullptr);
  EXPECT_TRUE(log.Contains("Parts/None"));

  Templates::Register("Parts/Bad", [&](Object& root) {
    root.Add<Probe>(trace);
    throw std::runtime_error("bad file");
  });
  // The exception reaches the caller, yet the half-built root is dropped without running a hook,
  // even "create".
  EXPECT_THROW(Templates::Instantiate("Parts/Bad"), std::runtime_error);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "");
  EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(Scene, AHeldSceneWaitsAndThenReplacesAllButWhatIsKept) {
  const Ref old = Object::Create("Old");
  // The kept object hangs under one that will be destroyed, so it has to outlive its own parent.
  const Ref kept = old->AddChild("Kept");
  kept->KeepAcrossScenes();
  Scenes::Register("Next", [] { Object::Create("New"); });

  const SceneLoad load = Scenes::Load("Next", Scenes::Activation::Held);
  RunFrames(3);
  // Three frames pass and the old scene still stands, as a held load waits for AllowActivation().
  EXPECT_TRUE(old);
  load.AllowActivation();
  RunFrames();
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_NE(World::Root().Find("New"), nullptr);
  EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(Scene, APoolReusesWhatComesBackAndOutlivesASceneChange) {
  Templates::Register("Spark", [&](Object& root) { root.Add<Probe>(trace); });
  Object* first = Pools::Spawn("sparks", "Spark", {1, 2, 3});
  EXPECT_NE(Pools::Spawn("sparks", "Spark"), first);
  TakeTrace();

  Pools::Despawn("sparks", *first);
  // The object put back is handed out again at its new place. It gets "off" and "on" but no second
  // "create", so state set up at creation carries over between uses.
  EXPECT_EQ(Pools::Spawn("sparks", "Spark", kUp), first);
  EXPECT_EQ(first->Position(), kUp);
  EXPECT_EQ(TakeTrace(), "off on ");

  Pools::Despawn("sparks", *first);
  world.ClearScene();
  // Clearing the scene must not leave the pool handing out a destroyed object.
  EXPECT_TRUE(Pools::Spawn("sparks", "Spark")->IsActiveInHierarchy());
}

TEST_F(Scene, WorkFromAnotherThreadRunsNextFrameUnlessItsOwnerIsGone) {
  Object& gone = Object::Create("Gone");
  // An action is tied to an owner: this one to an object that the cleared scene takes with it, the
  // next to the world, which stays.
  const Action<> lost{gone, [&] { *trace += "lost "; }};
  const Action<> kept{world, [&] { *trace += "kept "; }};
  world.ClearScene();

  // The queue is fetched on this thread, as the capture is set up before the new thread starts.
  // The join makes sure that both posts are in before the trace is read.
  std::thread([&, queue = World::Queue()] {
    queue->Post(lost);
    queue->Post(kept);
  }).join();
  EXPECT_EQ(TakeTrace(), "");
  // Two frames and a single "kept" show that a posted action runs once.
  RunFrames(2);
  EXPECT_EQ(TakeTrace(), "kept ");
}

}  // namespace
}  // namespace Ostrel
