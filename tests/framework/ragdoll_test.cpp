/*
 * Builds a jointed figure from boxes and lets the physics show that it stands, walks and pushes
 * itself up. The limbs are made from the pelvis outwards, each with a joint placed where it meets
 * its parent, and the creator then connects them. The setup runs inside one world build, and most
 * tests let the figure settle for three seconds before they measure.
 */
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "framework/ragdoll/ragdoll_creator.h"
#include "support/world_test.h"

namespace Ostrel::Framework {
namespace {

using Part = RagdollCharacter::Part;

// A figure two units tall, one foot a little ahead of the other.
class Ragdoll : public WorldTest {
 protected:
  // The box is 2 high with its centre at -1, so the ground is at height 0.
  Ragdoll() { Spawn<Collider>(Geometry::Box({200, 2, 200}, {0, -1, 0})).SetSurface(1); }

  // The joint is at the top of the part, or at its bottom for a negative `hinge`.
  Part Limb(const Vec3& place, const Vec3& size, float mass, const Part& parent, float hinge = 1) {
    // Both anchors name the same point, once from the limb and once from its parent, so the parent
    // must already be in place. A thigh at 0.85 with a size of 0.5 has its joint at 1.1, which is
    // -0.1 from the pelvis at 1.2. The connected body is left unset here.
    Object& object = root.AddChild("Limb");
    object.SetPosition(place);
    object.Add<Collider>(Geometry::Box(size)).SetSurface(1);
    RigidBody& body = object.Add<RigidBody>();
    body.SetMass(mass);
    Joint& joint = object.Add<Joint>();
    joint.anchor = {0, hinge * size.y / 2, 0};
    if (parent.rigidBody)
      joint.connectedAnchor = place + joint.anchor - parent.rigidBody->Position();
    return {body};
  }

  void AddSide(float side, Part& arm, Part& forearm, Part& thigh, Part& shin, Part& foot) {
    arm = Limb({side * 0.4f, 1.6f, 0}, {0.14f, 0.4f, 0.14f}, 0.5f, figure->body);
    forearm = Limb({side * 0.4f, 1.2f, 0}, {0.14f, 0.4f, 0.14f}, 0.5f, arm);
    // This puts the right leg at z = 0.09 and the left one at -0.15.
    const float x = side * 0.17f, z = side * 0.12f - 0.03f;
    thigh = Limb({x, 0.85f, z}, {0.18f, 0.5f, 0.18f}, 1, figure->pelvis);
    shin = Limb({x, 0.35f, z}, {0.16f, 0.5f, 0.16f}, 1, thigh);
    foot = Limb({x, 0.05f, z + 0.05f}, {0.2f, 0.1f, 0.4f}, 1, shin);
  }

  void AddFigure() {
    figure = root.Add<RagdollCharacter>();
    RagdollCharacter& f = *figure;
    // The pelvis has no parent and a hinge of 0, so its joint sits in its centre. The body's hinge
    // of -1 gives 1.6 - 0.3 = 1.3, the top of the pelvis.
    f.pelvis = Limb({0, 1.2f, 0}, {0.5f, 0.2f, 0.4f}, 2, {}, 0);
    f.body = Limb({0, 1.6f, 0}, {0.55f, 0.6f, 0.3f}, 2, f.pelvis, -1);
    AddSide(1, f.arm_r, f.arm_r_2, f.leg_r_1, f.leg_r_2, f.leg_foot_r);
    AddSide(-1, f.arm_l, f.arm_l_2, f.leg_l_1, f.leg_l_2, f.leg_foot_l);
    f.rb = f.body.rigidBody;
    for (Ref<Object>* marker : {&f.tfCom, &f.tfCam, &f.tfCamTarget})
      *marker = root.AddChild("Marker");
  }

  void Stand() {
    World::Build([&] {
      AddFigure();
      root.Add<RagdollCreator>().GenerateRagdoll();
    });
    RunSeconds(3);
  }

  float ChestHeight() const { return figure->body.rigidBody->Position().y; }

  Object& root = Object::Create("Figure");
  Ref<RagdollCharacter> figure;
};

TEST_F(Ragdoll, StandsStillForTenSeconds) {
  Stand();
  const Vec3 start = figure->COM;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    // The chest starts at 1.6, so a drop of 0.2 counts as falling.
    ASSERT_GT(ChestHeight(), 1.4f) << frame;
    ASSERT_FALSE(figure->StepR() || figure->StepL()) << frame;
  }
  EXPECT_TRUE(IsNear(figure->COM, start, 0.15f));
  EXPECT_TRUE(log.Contains("Generate Ragdoll Success"));
}

TEST_F(Ragdoll, StepsWithEachLegInTurnWhenPushed) {
  Stand();
  Input::Get().PushKey(Key::W);
  std::string steps;
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames();
    ASSERT_FALSE(figure->StepR() && figure->StepL());
    const char leg = figure->StepR() ? 'R' : 'L';
    // A letter is added only when a leg steps that is not the last one noted, so a step lasting
    // many frames counts once. `leg` is also 'L' when neither leg steps, hence the first
    // condition.
    if ((figure->StepR() || figure->StepL()) && !steps.ends_with(leg)) steps += leg;
  }
  EXPECT_TRUE(steps.starts_with("LR")) << steps;
  // The left foot starts at about -0.1, so this asks for more than one unit of progress.
  EXPECT_GT(figure->leg_foot_l.rigidBody->Position().z, 1);
}

TEST_F(Ragdoll, PushesWithItsArmsWhenLying) {
  Stand();
  // With its pelvis held upright no push would get it down.
  figure->jointSpring_3 = {};
  figure->rb->SetVelocity(kForward * 8.0f);
  float furthest = 0;
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames();
    // Arm movement counts only while the figure reports a fall, so swinging on the way down is
    // left out.
    if (figure->Fall)
      furthest = std::max(furthest, std::abs(figure->arm_r.joint->targetRotation.x));
  }
  EXPECT_GT(furthest, 0.8f);
}

TEST_F(Ragdoll, AMissingJointIsLoggedAndTheFigureLeftAsItWas) {
  World::Build([&] {
    AddFigure();
    figure->leg_l_2.rigidBody->GetObject().Require<Joint>().Destroy();
    EXPECT_FALSE(root.Add<RagdollCreator>().GenerateRagdoll());
    // The body has its joint, yet nothing was written for it, so one missing joint stops the
    // creator before it changes any part checked here.
    EXPECT_FALSE(figure->body.joint);
    EXPECT_FALSE(figure->body.rigidBody->GetObject().Require<Joint>().connectedBody);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Cant find leg_l_2_Joint"});
    // The incomplete figure is removed before the build ends, so that it never starts to run.
    figure->Destroy();
  });
}

}  // namespace
}  // namespace Ostrel::Framework
