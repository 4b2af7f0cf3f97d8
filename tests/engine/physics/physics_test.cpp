/*
 * Builds small scenes of colliders and bodies, advances them by fixed steps and compares the
 * outcome with figures worked out by hand. Solid makes an object with a collider, Launch gives an
 * object a body with a known velocity and no gravity, and RunSteps feeds the world frames that are
 * exactly one step long. A Witness on an object notes contacts and zone entries by name, so that
 * their number and order can be checked. The expected figures rest on 64 steps to a second.
 */
#include "engine/physics/physics.h"

#include "support/world_test.h"

namespace Ostrel {
namespace {

// Notes whom its object met, in order of the calls. The normal and impulse are those of the latest
// contact, and a contact must bring at least one point, since the first is read unchecked.
struct Witness : Component {
  void OnContactStarted(const Collision& collision) override {
    met.push_back(collision.own.GetObject().name + ">" + collision.collider.GetObject().name);
    normal = collision.points.front().normal;
    impulse = collision.impulse;
    // Comes last, after the members have been written.
    if (destroysItself) GetObject().Destroy();
  }
  void OnZoneEntered(Collider& other) override { met.push_back(other.GetObject().name); }

  std::vector<std::string> met;
  Vec3 normal, impulse;
  bool destroysItself = false;
};

// A level strip along +Z, of triangles a unit long.
Geometry Strip(std::uint32_t length) {
  CollisionMesh mesh;
  for (std::uint32_t z = 0; z <= length; ++z) {
    mesh.vertices.insert(mesh.vertices.end(), {Vec3(-5, 0, z), Vec3(5, 0, z)});
    // The normals lean outward at the two edges although the surface is level. A normal blended
    // across the strip therefore differs from the true one, which lets a ray test tell them apart.
    mesh.normals.insert(mesh.normals.end(), {Normalized({-1, 1, 0}), Normalized({1, 1, 0})});
    const std::uint32_t at = 2 * z;
    // Each row after the first closes two triangles with the row before it. For z = 1 they are 0,
    // 2, 1 and 1, 2, 3, both wound to face up.
    if (z > 0) mesh.indices.insert(mesh.indices.end(), {at - 2, at, at - 1, at - 1, at, at + 1});
  }
  return Geometry::Mesh(mesh);
}

class PhysicsTest : public WorldTest {
 protected:
  static Object& Solid(const char* name, Vec3 position, const Geometry& geometry, int layer = 0,
                       Collider::Kind kind = Collider::Kind::Solid) {
    Object& object = Object::Create(name);
    object.layer = layer;
    object.SetPosition(position);
    object.Add<Collider>(geometry, kind).SetSurface(0);
    return object;
  }

  // Gravity is switched off so that the given velocity stays as it is until something touches the
  // body; tests that need a fall switch it on again.
  static RigidBody& Launch(Object& object, Vec3 velocity) {
    auto& body = object.Add<RigidBody>();
    body.useGravity = false;
    body.SetVelocity(velocity);
    return body;
  }

  void RunSteps(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(Time::kStep);
  }
};

TEST_F(PhysicsTest, EachKindOfForceChangesVelocityByItsOwnRule) {
  // With mass 4 and a step of 1/64 s, a push of 64 gives 64 / 4 / 64 = 0.25 as a force, 64 / 64 =
  // 1 as an acceleration, 64 / 4 = 16 as an impulse and 64 as a plain change of velocity.
  const std::pair<ForceKind, float> cases[] = {{ForceKind::Force, 0.25f},
                                               {ForceKind::Acceleration, 1},
                                               {ForceKind::Impulse, 16},
                                               {ForceKind::VelocityChange, 64}};
  for (const auto& [kind, speed] : cases) {
    RigidBody& body = Launch(Object::Create("Body"), kZero);
    body.SetMass(4);
    body.AddForce({64, 0, 0}, kind);
    // The second step shows that a push lasts for one step; if it were kept, the force would reach
    // 0.5.
    RunSteps(2);
    EXPECT_FLOAT_EQ(body.Velocity().x, speed);
  }
}

TEST_F(PhysicsTest, EveryShapeComesToRestOnAMeshAndOnABox) {
  // These shapes all reach 0.5 below their centre, the capsule because it lies along Z, so one
  // resting height fits them all.
  const Geometry shapes[] = {Geometry::Box(kOne), Geometry::Sphere(0.5f),
                             Geometry::Capsule(0.5f, 3, Geometry::Axis::Z)};
  // The box is shifted down by half its height of 2, which puts its top at y = 0, level with the
  // strip.
  for (const Geometry& ground : {Strip(20), Geometry::Box({10, 2, 40}, kDown)}) {
    for (const Geometry& shape : shapes) {
      Solid("Ground", kZero, ground);
      auto& body = Solid("Body", {0, 3, 10}, shape).Add<RigidBody>();
      RunSeconds(3);
      EXPECT_NEAR(body.Position().y, 0.5, 0.05);
      // Clears the ground and body away, or the next pair would land among them.
      world.ClearScene();
    }
  }
}

TEST_F(PhysicsTest, AFastSphereGlidesOverSeamsAndCannotFallThrough) {
  Solid("Road", kZero, Strip(200));
  // At 200 a second the ball drops more than 3 units in a step, as much as the gap below it, so a
  // check of end positions alone could put it through the road.
  RigidBody& body = Launch(Solid("Ball", {0, 4, 1}, Geometry::Sphere(1)), {0, -200, 75});
  auto& witness = body.GetObject().Add<Witness>();
  body.useGravity = true;
  RunSteps(128);
  // 128 steps are two seconds, and 1 + 2 * 75 = 151: neither the landing nor the seams may cost
  // any forward speed.
  EXPECT_TRUE(IsNear(body.Position(), {0, 1, 151}, 0.01f));
  // Passing from triangle to triangle must not count as a new contact with the road.
  EXPECT_EQ(witness.met.size(), 1u);
}

TEST_F(PhysicsTest, EachColliderOfABodyHasItsOwnLayerAndSwitch) {
  // Leaves layer 1 without partners, so the hull passes through walls and just the bumper on layer
  // 2 can hit.
  Physics::SetLayerPartners(1, 0);
  RigidBody& body = Launch(Solid("Hull", kZero, Geometry::Box(kOne), 1), {0, 0, 10});
  body.SetMass(3);
  Object& bumper = Solid("Bumper", kZero, Geometry::Box(kOne), 2);
  bumper.SetParent(&body.GetObject());
  auto& witness = body.GetObject().Add<Witness>();
  Solid("First", {0, 0, 3}, Geometry::Box({4, 4, 1}));
  auto& wall = Solid("Second", {0, 0, 13}, Geometry::Box({4, 4, 1})).Add<Witness>();

  // While the bumper is off, the body covers 10 units and goes right through the first wall.
  bumper.SetActive(false);
  RunSeconds(1);
  bumper.SetActive(true);
  RunSeconds(1);
  // The witness sits on the body's object, yet the contact names the child whose collider touched.
  EXPECT_EQ(witness.met, std::vector<std::string>{"Bumper>Second"});
  // The second wall begins at 12.5 and the bumper reaches 0.5 ahead, so the body stops at 12.
  // Stopping mass 3 at speed 10 takes an impulse of 30, directed back.
  EXPECT_NEAR(body.Position().z, 12, 0.05);
  EXPECT_TRUE(IsNear(witness.normal, kBack));
  EXPECT_TRUE(IsNear(witness.impulse, {0, 0, -30}, 0.1f));
  // The two sides see the same contact with opposite normals.
  EXPECT_TRUE(IsNear(wall.normal, kForward));
}

TEST_F(PhysicsTest, AColliderOnABodyFollowsThePosesAndScalesBetweenThem) {
  RigidBody& body = Launch(Solid("Hull", kZero, Geometry::Box(kOne), 1), kZero);
  Object& mount = body.GetObject().AddChild("Mount");
  mount.SetLocalPosition({0, 0, 2});
  Object& arm = Solid("Arm", kZero, Geometry::Box(kOne), 2);
  arm.SetParent(&mount);
  // Puts the arm right on the mount, whatever offset it had after the change of parent.
  arm.SetLocalPosition(kZero);
  const auto gap = [&] {
    // The mask leaves the hull out, so the distance is that to the arm's near face. A ray that
    // hits nothing makes value() throw.
    return Physics::CastRay({0, 0, 20}, kBack, 30, MaskOf(2)).value().distance;
  };
  RunSteps(1);
  // The arm's face lies at 2 + 0.5 = 2.5, and 20 - 2.5 = 17.5.
  EXPECT_NEAR(gap(), 17.5f, 0.01f);

  mount.SetLocalPosition({0, 0, 4});
  arm.SetLocalScale(2);
  RunSteps(1);
  // The mount at 4 and half of a doubled cube put the face at 5. Halving the body's scale then
  // shrinks both offset and cube, which brings it back to 2.5.
  EXPECT_NEAR(gap(), 15, 0.01f);
  body.GetObject().SetLocalScale(0.5f);
  RunSteps(1);
  EXPECT_NEAR(gap(), 17.5f, 0.01f);
}

TEST_F(PhysicsTest, AThinTriggerNoticesEachFastBodyOnceAndInOrder) {
  // The bodies move about 1.17 units in a step and the trigger is 0.05 thick, so a body can be
  // before it at one step and past it at the next.
  auto& line = Solid("Line", {0, 0, 20}, Geometry::Box({50, 5, 0.05f}), 0, Collider::Kind::Trigger)
                   .Add<Witness>();
  std::vector<std::string> expected;
  for (int i = 0; i < 8; ++i) {
    const auto place = static_cast<float>(i);
    // Later bodies start farther ahead and arrive sooner, so the expected order is the reverse of
    // creation. At 0.3 units apart several cross within one step, and must still be told in order
    // of arrival.
    expected.insert(expected.begin(), std::to_string(i));
    Launch(Solid(expected.front().c_str(), {place, 0, place * 0.3f}, Geometry::Sphere(0.1f)),
           {0, 0, 75});
  }
  RunSeconds(1);
  EXPECT_EQ(line.met, expected);
}

TEST_F(PhysicsTest, AColliderMovedByItsObjectPushesABody) {
  Object& ram = Solid("Ram", kZero, Geometry::Box(kOne));
  RigidBody& ball = Launch(Solid("Ball", {0, 0, 2}, Geometry::Sphere(0.5f)), kZero);
  for (int i = 0; i < 32; ++i) {
    // The ram has no body; moving its object by 8 * kStep in each step amounts to a speed of 8. It
    // closes the gap of 1 in 8 steps.
    ram.SetPosition(ram.Position() + kForward * (8 * Time::kStep));
    RunSteps(1);
  }
  // The ball takes on the ram's speed and is not thrown ahead of it.
  EXPECT_TRUE(IsNear(ball.Velocity(), {0, 0, 8}, 0.1f));
}

TEST_F(PhysicsTest, BodiesMayDestroyThemselvesInTheirContactCalls) {
  // A Ref turns false once its object is destroyed, which makes the check after the run possible.
  Ref<Object> objects[2];
  for (int i = 0; i < 2; ++i) {
    const Vec3 side = i == 0 ? kLeft : kRight;
    objects[i] = Solid("Body", side, Geometry::Box(kOne));
    Launch(*objects[i], -side * 5.0f);
    // Both are told of the same contact, so the second call comes when the first body has already
    // asked to be destroyed.
    objects[i]->Add<Witness>().destroysItself = true;
  }
  RunSeconds(1);
  EXPECT_FALSE(objects[0] || objects[1]);
  // The colliders must be gone from the physics world too, not just the objects.
  EXPECT_FALSE(Physics::CastRay({-9, 0, 0}, kRight, 20));
}

TEST_F(PhysicsTest, ABodyIsDrawnEvenlyBetweenStepsAndFollowsATeleport) {
  RigidBody& body = Launch(Object::Create("Body"), {0, 0, 60});
  // Lets drawing between steps get going before distances are compared.
  RunFrames(2);
  for (int i = 0; i < 40; ++i) {
    const float before = body.GetObject().Position().z;
    RunFrames();
    // A frame of 1/60 s at speed 60 makes 1 unit. Steps of 1/64 s do not line up with frames, so
    // some frames hold two steps, and without blending the drawn body would jerk.
    ASSERT_NEAR(body.GetObject().Position().z - before, 1, 1e-3);
  }
  body.GetObject().SetPosition({9, 0, 0});
  body.MoveRotation(Euler(0, 90, 0));
  // Without this the body would go on at 60 and leave the place it was put.
  body.Stop();
  RunFrames(3);
  EXPECT_TRUE(IsNear(body.GetObject().Position(), {9, 0, 0}));
  EXPECT_TRUE(IsNear(body.GetObject().Forward(), kRight));
}

TEST_F(PhysicsTest, AKinematicBodyIgnoresItsConstantForceUntilReleased) {
  RigidBody& body = Launch(Solid("Prop", kZero, Geometry::Box(kOne)), kZero);
  body.GetObject().Add<ConstantForce>().force = {0, 0, 2};
  body.SetKinematic(true);
  RunSteps(64);
  body.SetKinematic(false);
  RunSteps(64);
  // One second of force 2 gives speed 2. Had the force piled up during the kinematic second, the
  // body would be faster.
  EXPECT_TRUE(IsNear(body.Velocity(), {0, 0, 2}));
}

TEST_F(PhysicsTest, CastsFindTheNearestColliderOfTheirMask) {
  Solid("Near", {0, 0, 5}, Geometry::Box(kOne), 1);
  Solid("Far", {0, 0, 10}, Geometry::Box(kOne), 2).SetLocalScale(2);
  Solid("Road", {0, -3, 0}, Strip(20), 3);

  // The near box begins at 5 - 0.5 = 4.5, and the far one, doubled in size, at 10 - 1 = 9. A cast
  // of length 4 therefore falls short of both.
  EXPECT_NEAR(Physics::CastRay(kZero, kForward, 20).value().distance, 4.5, 0.01);
  EXPECT_NEAR(Physics::CastRay(kZero, kForward, 20, MaskOf(2)).value().distance, 9, 0.01);
  EXPECT_FALSE(Physics::CastRay(kZero, kForward, 4));
  EXPECT_FALSE(Physics::CastRay({1.2f, 0, 0}, kForward, 20));

  // At x = 1.2 a ray passes both boxes, but this box spans 0.7 to 1.7, which clears the near one
  // and meets the far one. It travels 9 - 0.5 = 8.5.
  const auto boxHit = Physics::CastBox({1.2f, 0, 0}, kOne * 0.5f, kNoRotation, kForward, 20);
  EXPECT_EQ(boxHit.value().collider->GetObject().name, "Far");
  EXPECT_NEAR(boxHit->distance, 8.5, 0.05);

  const auto roadHit = Physics::CastRay({2.5f, 0, 1.5f}, kDown, 5);
  // At x = 2.5 the normal is halfway between upright in the middle and the lean at the edge; the
  // flat face itself would give straight up.
  EXPECT_TRUE(IsNear(roadHit.value().normal, Normalized({0.5f, 1, 0})));
}

TEST(CollisionMesh, IsRefusedWithAnIndexOutOfRange) {
  // Three vertices allow the indices 0 to 2.
  EXPECT_THROW(Geometry::Mesh({{kZero, kUp, kRight}, {0, 1, 3}}), std::invalid_argument);
}

}  // namespace
}  // namespace Ostrel
