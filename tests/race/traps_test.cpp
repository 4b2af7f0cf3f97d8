/*
 * Places single pieces from the catalogue on a bare test road and checks their reach, timing and
 * response to visitors. Place puts a piece at kPlace, RunFrames or RunSeconds advances the world,
 * and box casts or component fields show the result. WatchFrom adds a camera for pieces that wait
 * until they are seen. The catalogue test needs no world: it passes plans straight to
 * FindPieceFault. Times in the tables of moments are clock readings, so their rows must stay in
 * ascending order.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "data/keys.h"
#include "race/piece_test.h"
#include "race/traps/lazer.h"
#include "race/traps/loose_props.h"
#include "race/traps/rotating_traps.h"
#include "race/traps/timed_traps.h"
#include "race/traps/wall_sensor.h"

namespace Ostrel {
namespace {

using testing::HasSubstr;

class Traps : public PieceTest {
 protected:
  Camera& WatchFrom(float distance) {
    Camera& camera = Spawn<Camera>();
    camera.GetObject().SetPosition({0, 5, kPlace - distance});
    return camera;
  }

  // Whether anything of a trap is in the way of a car between these two sides.
  static bool IsBlocked(float left, float right) {
    // Sweeps a box from 20 before the trap to 20 beyond it. The half height of 0.6 around 0.8
    // covers heights from 0.2 to 1.4, about where a car's body is. The outer arguments are the
    // box's left and right edges, so a width of zero or less makes no sense.
    return Physics::CastBox({(left + right) / 2, 0.8f, kPlace - 20},
                            {(right - left) / 2, 0.6f, 0.5f}, kNoRotation, kForward, 40, Mask::Trap)
        .has_value();
  }
};

TEST_F(Traps, EachReachesACarWithinItsWidthAndNeverBeyond) {
  // Without a camera, pieces that wait to be seen would stay still and never reach their width.
  WatchFrom(100);
  for (const PieceKind& kind : PieceKinds()) {
    if (!kind.IsHarmful()) continue;
    // One plan is nearly all defaults; the other changes size, speed, phase, offset and side
    // together, to show that the declared width scales and shifts with them.
    for (const PiecePlan& plan : {PiecePlan{.roadWidth = 30},
                                  {.offset = 1,
                                  .size = 1.3f,
                                  .speed = 2,
                                  .phase = 0.3f,
                                  .mirror = true,
                                  .roadWidth = 36}}) {
      SCOPED_TRACE(fmt::format("{} at size {}", kind.name, plan.size));
      Object& trap = Place(std::string(kind.name), plan);
      // Half the scaled width plus 0.1 of slack, while the opening loses 0.1. A kind 4 wide at
      // size 1.3 gets 2 * 1.3 + 0.1 = 2.7. A kind without an opening ends up with a negative gap.
      const float half = kind.width * plan.size / 2 + 0.1f,
                  gap = kind.opening * plan.size / 2 - 0.1f;
      RunFrames();
      EXPECT_TRUE(IsBlocked(plan.offset + half - 0.3f, plan.offset + half))
          << "computer cars sense it all";
      // The sweep colliders block the full width at any moment, which the check above wants. They
      // are switched off so that the frames below measure the moving parts themselves.
      for (const auto& collider : trap.GetAllInChildren<Collider>()) {
        if (collider->GetObject().name == "Sweep") collider->SetEnabled(false);
      }
      bool reached = false, strayed = false;
      for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        // Gathered over 300 frames: a moving trap need touch its width just once, but one frame
        // outside it is enough to fail.
        reached |= IsBlocked(plan.offset - half, plan.offset + half);
        strayed |= IsBlocked(-19, plan.offset - half) || IsBlocked(plan.offset + half, 19);
        // A negative gap means no opening and would give the box cast a negative width, so it is
        // skipped.
        strayed |= gap > 0 && IsBlocked(plan.offset - gap, plan.offset + gap);
      }
      EXPECT_TRUE(reached);
      EXPECT_FALSE(strayed);
      // Removed and given frames to go, as the next trap is placed on the same spot.
      trap.Destroy();
      RunFrames();
    }
  }
}

TEST(TrapCatalogue, NamesThePieceThatIsWrongAndWhy) {
  // Each row is judged together with this block. The same saw is refused at 310, 10 beyond the
  // block, but accepted at 340, so pieces close together share the road's width and those further
  // apart do not. A null reason marks a plan that must pass.
  const PiecePlan good{.kind = "block", .distance = 300, .offset = -4.5f};
  const struct {
    PiecePlan plan;
    const char* reason;
  } cases[] = {
      {{.kind = "anvil", .distance = 500}, "\"anvil\""},
      {{.kind = "saw", .distance = 500, .offset = 11}, "offset"},
      {{.kind = "saw", .distance = 500, .offset = 4, .speed = NAN}, "speed"},
      {{.kind = "clones", .distance = 100}, "distance"},
      {{.kind = "saw", .distance = 500}, "is 4.0 wide"},
      {{.kind = "saw", .distance = 500, .offset = 2, .size = 2}, "is 3.0 wide"},
      {{.kind = "saw", .distance = 310, .offset = 4}, "is 3.0 wide"},
      {{.kind = "saw", .distance = 340, .offset = 4}, nullptr},
      {{.kind = "block", .distance = 300, .offset = 5}, nullptr},
      {{.kind = "double_hammer", .distance = 500}, nullptr},
      {{.kind = "window", .distance = 300}, nullptr},
  };
  for (const auto& c : cases) {
    const auto fault = FindPieceFault(std::array{c.plan, good});
    ASSERT_EQ(fault.has_value(), c.reason != nullptr) << c.plan.kind << " at " << c.plan.distance;
    if (!fault) continue;
    EXPECT_THAT(fault->reason, HasSubstr(c.reason));
  }
}

TEST_F(Traps, APieceSitsInTheRoadsFrameAndStaysThere) {
  // With the road rolled by 180 degrees, an offset of 3 and a height of 1 in its frame become x =
  // -3 and y = -1 in the world.
  road.SetLocalEulerAngles({0, 0, 180});
  Object& trap = Place("block", {.offset = 3, .height = 1, .size = 1.2f});
  RunFrames(2);
  EXPECT_TRUE(IsNear(trap.Position(), {-3, -1, kPlace}, 0.01f));
  EXPECT_TRUE(IsNear(trap.Up(), kDown));
  EXPECT_TRUE(IsNear(trap.Scale(), Vec3(1.2f)));
  // The projector must be off after placing, or it could go on moving the piece along the spline.
  EXPECT_FALSE(trap.Require<SplineProjector>().IsEnabled());
  EXPECT_THROW(Place("block", {.size = 3}), std::invalid_argument);
}

TEST_F(Traps, ThePendulumTurnsBackExactlyAtItsLimits) {
  auto& trap = Place("pendulum", {.offset = 3}).Require<Trap_2_HammerShook>();
  std::vector<float> turns;
  for (int frame = 0; frame < 200; ++frame) {
    const bool wasRight = trap.isRight;
    world.RunFrame(Time::kStep);
    // The angle is read in the very frame the direction flips. DeltaAngle makes it signed, so 300
    // counts as -60. Pointwise also demands equal lengths, so exactly three turns must occur in
    // the 200 steps.
    if (trap.isRight != wasRight)
      turns.push_back(DeltaAngle(0, trap.tfRotate->LocalEulerAngles().z));
  }
  EXPECT_THAT(turns, testing::Pointwise(testing::FloatNear(0.01f), {-60.0f, 60.0f, -60.0f}));
}

TEST_F(Traps, TheBarrierWaitsAndMovesInTurnUnlessSwitchedOff) {
  auto& trap = Place("barrier", {.offset = 3}).Require<Trap_4_Barrier_1>();
  auto& still = Place("barrier", {.offset = 3}).Require<Trap_4_Barrier_1>();
  trap.timeOff = 2;
  trap.timeOn = trap.startDelay = 1;
  // The control: with this flag off, its barrier must stay at the on position at each moment
  // below.
  still.turnOnUpDown = false;
  const struct {
    float time;
    bool off;
  } moments[] = {{2.9f, false}, {3.5f, true},  {4.3f, true},
                 {4.9f, false}, {6.7f, false}, {7.3f, true}};
  for (const auto& moment : moments) {
    // Runs just the time left until the next moment. These are chosen when the barrier rests at an
    // end, since a barrier in motion matches neither position.
    RunSeconds(moment.time - static_cast<float>(Time::Now()));
    EXPECT_TRUE(
        IsNear(trap.tfBarrier->Position(), (moment.off ? trap.tfOff : trap.tfOn)->Position()))
        << moment.time;
    EXPECT_TRUE(IsNear(still.tfBarrier->Position(), still.tfOn->Position()));
  }
}

TEST_F(Traps, ContainersTakeTurnsEachAtTheOthersSpeed) {
  auto& trap = Place("containers", {.offset = 3}).Require<Trap_7_Container_2>();
  trap.container_1Speed = 0.5f;
  trap.container_2Speed = 2;
  trap.timeFall_1 = 1;
  trap.timeFall_2 = 3;
  const struct {
    float time;
    bool first;
  } moments[] = {{3.4f, true}, {3.6f, false}, {6.4f, false}, {6.6f, true}};
  for (const auto& moment : moments) {
    RunSeconds(moment.time - static_cast<float>(Time::Now()));
    EXPECT_EQ(trap.animator->GetFlag("IsContainer_1"), moment.first) << moment.time;
    // The speeds are crossed: while IsContainer_1 is set the animator runs at container_2Speed, 2,
    // and otherwise at container_1Speed, 0.5. The flag changes near 3.5 and again near 6.5, three
    // seconds apart.
    EXPECT_EQ(trap.animator->speed, moment.first ? 2 : 0.5f);
  }
}

TEST_F(Traps, CratesFallTowardsTheRoadOnlyOnceSeen) {
  road.SetLocalEulerAngles({0, 0, 180});
  Object& crate = *Place("crates", {.offset = 3}).Find("Crate");
  const Vec3 stored = crate.Position();
  RunSeconds(1);
  // Unseen, the crate must neither move nor collide. The camera added below is what sets it off.
  EXPECT_TRUE(IsNear(crate.Position(), stored));
  EXPECT_FALSE(crate.Require<Collider>().IsEnabled());
  WatchFrom(100);
  RunSeconds(2.5f);
  // The road hangs upside down at height 0, so a crate lying on it is at a negative y. World
  // gravity would carry it away without stopping there.
  EXPECT_NEAR(crate.Position().y, -1.3f, 0.2f);
}

TEST_F(Traps, ALaserBeamThatMeetsNothingIsHiddenAlone) {
  // An offset of 20 on a road 40 wide puts the piece at the edge, where one of its beams finds
  // nothing to end on.
  Lazer& lazer = *Place("laser", {.offset = 20, .roadWidth = 40}).GetInChildren<Lazer>();
  RunFrames(2);
  EXPECT_FALSE(lazer.lineRenderer_2->IsActive());
  ASSERT_TRUE(lazer.lineRenderer_1->IsActive());
  const auto& points = lazer.lineRenderer_1->points;
  EXPECT_NEAR(points.at(1).y, 0, 0.01f);
  // The collider's z scale is five times the beam's length: a beam of 4 needs 20.
  EXPECT_NEAR(lazer.collider_1->LocalScale().z, 5 * glm::distance(points[0], points[1]), 0.01f);
}

TEST_F(Traps, OnlyACarBreaksTheWindow) {
  const Object& shard = *Place("window").Find("Shard");
  // The order matters. The pane is checked at the top of each pass, so the second pass proves that
  // the first visitor left it whole. Both share layer, shape and speed, and differ just in their
  // tag.
  for (const char* tag : {"Other", Tagkeys::Car}) {
    EXPECT_NEAR(shard.Position().z, kPlace, 0.01f);
    Object& visitor = Object::Create("Visitor");
    visitor.tag = tag;
    visitor.layer = Layer::CarCollider;
    visitor.SetPosition({0, 2, kPlace - 10});
    visitor.Add<Collider>(Geometry::Box(kOne));
    visitor.Add<RigidBody>().SetVelocity(kForward * 60.0f);
    // At 60 a second, half a second covers 30, well past the window 10 ahead.
    RunSeconds(0.5f);
  }
  EXPECT_GT(shard.Position().z, kPlace + 15);
  // Thrown, not spun.
  EXPECT_TRUE(IsNear(shard.Require<RigidBody>().Spin(), kZero));
}

TEST_F(Traps, ACarsWallSensorIgnoresOnlyTheZonesThatShowOrActivate) {
  const struct {
    const char* tag;
    bool reported;
  } cases[] = {
      {Tagkeys::Show, false}, {Tagkeys::Activate, false}, {Tagkeys::Hide, true}, {"", true}};
  for (const auto& c : cases) {
    Object& zone = Object::Create("Zone");
    zone.tag = c.tag;
    zone.layer = Layer::OutOfRoad;
    zone.SetPosition({0, 1, kPlace});
    zone.Add<Collider>(Geometry::Box({8, 2, 1}), Collider::Kind::Trigger);

    Object& car = Object::Create("Car");
    car.SetPosition({0, 1, kPlace - 5});
    Object& sensor = car.AddChild("WallSensor");
    sensor.layer = Layer::WallSensor;
    sensor.Add<Collider>(Geometry::Sphere(1), Collider::Kind::Trigger);
    int reports = 0;
    // The listener holds a reference to a local of this pass, so the car is destroyed and frames
    // are run before the pass ends.
    sensor.Add<WallSensor>().OnWallSensor.AddListener({world, [&reports] { ++reports; }});
    RigidBody& body = car.Add<RigidBody>();
    body.useGravity = false;
    body.SetVelocity(kForward * 10.0f);

    // From 5 before the zone to 5 beyond it, so the sensor both enters and leaves. Expecting 1
    // shows that a crossing is reported once.
    RunSeconds(1);
    EXPECT_EQ(reports, c.reported ? 1 : 0) << "\"" << c.tag << "\"";
    car.Destroy();
    zone.Destroy();
    RunFrames();
  }
}

}  // namespace
}  // namespace Ostrel
