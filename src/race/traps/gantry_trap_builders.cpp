/*
 * Builds the traps that hang from a gantry over the road. The catalogue calls one of the public
 * functions with a PieceSite, and that function founds the trap's component, puts what stands
 * still into the site's fixed mesh and hangs what moves under its body. It then fills in the
 * fields that the component runs on. Speed, phase and mirror have no common meaning here: each
 * function turns them into the angles, rests or cycles of its own trap. Lengths are those at a
 * size of 1 unless a line multiplies by the size itself.
 */
#include "data/keys.h"
#include "race/layers.h"
#include "race/traps/lazer.h"
#include "race/traps/loose_props.h"
#include "race/traps/piece_site.h"
#include "race/traps/rotating_traps.h"
#include "race/traps/timed_traps.h"
#include "race/traps/trap_builders.h"
#include "race/traps/trap_models.h"

namespace Ostrel {
namespace {

using namespace Trim;
using namespace TrapModels;

// The middle of the girder: above the camera.
constexpr float kGirderHeight = 12;
// Behind what swings, so that nothing swings through a leg.
constexpr float kBehind = 2;
constexpr float kHammerAxle = 5.4f;

// Two legs outside the walls and a girder between them, far enough to reach over the piece.
void AddGantry(PieceSite& site, float z, float reach = 1) {
  MeshBuilder& mesh = site.fixed;
  // `reach` can only push a leg outwards, and each side is settled on its own. For a piece away
  // from the middle of the road the legs are therefore not symmetrical about 0, and the girder is
  // centred between them instead.
  const float left = std::min(site.EdgeX(-1, 1.7f), -reach),
              right = std::max(site.EdgeX(1, 1.7f), reach);
  const float middle = (left + right) / 2, span = right - left;
  // Holds until the Pop at the end. Without that, what a builder adds to the fixed mesh afterwards
  // would be shifted by z too.
  mesh.Push({{0, 0, z}});
  mesh.Use(kIron).Box({middle, kGirderHeight, 0}, {span + 1.4f, 1.7f, 1.2f});
  StripedPanel(mesh, {middle, kGirderHeight, -0.63f}, {span + 0.8f, 1.1f});
  for (const float x : {left, right}) {
    mesh.Use(kBareSteel).Box({x, kGirderHeight / 2, 0}, {0.8f, kGirderHeight, 0.8f});
    mesh.Use(kRed).Box({x, 0.2f, 0}, {1.3f, 4.4f, 1.4f});
    // The brace leans towards the middle on both sides, from 9 up the leg to 11.4 at the girder.
    mesh.Beam({x, kGirderHeight - 3, 0},
              {x < middle ? x + 2.4f : x - 2.4f, kGirderHeight - 0.6f, 0}, 0.5f, 0.45f);
    Lamp(mesh, {x, kGirderHeight + 0.85f, 0}, 0.55f);
  }
  mesh.Pop();
}

// Reaches down from the girder to an axle.
void AddMast(MeshBuilder& mesh, float x, float axleHeight) {
  // The mast stays back at kBehind, and only the axle comes forward to 0, where the piece turns.
  mesh.Use(kIron).Beam({x, kGirderHeight, kBehind}, {x, axleHeight - 0.5f, kBehind}, 0.9f, 0.9f);
  mesh.Use(kBareSteel).Cylinder({x, axleHeight, 0}, {x, axleHeight, kBehind}, 0.35f, 6);
}

// Only the head does harm, not the shaft. The arm gets no height here: the builders pass that to
// the trap as up_down_Local.
Object& AddHammerArm(Object& parent) {
  Object& arm = AddPart(parent, "Arm", Hammer()).GetObject();
  AddHarm(arm, Geometry::Box(kHammerHead, kDown * kHammerReach));
  return arm;
}

constexpr float kLiftHeight = 6.2f;

// How high a container is, that far through being dropped or lifted.
float Dropped(float share) {
  // The fall fills the time from 0.15 to 0.8 of the state. At 0.15 the height is 6.2 * (1 - 0) =
  // 6.2, and at 0.8 the last bounce is over and it is 0.
  return kLiftHeight * (1 - Eased(Ease::OutBounce, InverseLerp(0.15f, 0.8f, share)));
}
// Goes from 0 to 6.2, so it starts where a drop ends and ends where a drop starts. A container
// thus doesn't jump when the states change.
float Lifted(float share) { return kLiftHeight * SmoothStep(share); }

Object& AddHangingContainer(PieceSite& site, float x) {
  site.fixed.Use(kRed).BevelledBox({x, kGirderHeight, 0}, {2.2f, 2.6f, 2.2f}, 0.3f);
  Object& container = AddPart(site.body, "Container", Container(), kRight * x).GetObject();
  // The harm is a little smaller than the model to the sides, so that a car may brush past. It is
  // raised by half the height because a container's position is that of its underside.
  AddHarm(container, Geometry::Box(kContainer - Vec3(0.2f, 0, 0.2f), kUp * (kContainer.y / 2)));
  return container;
}

// Keeps x, which holds the two containers of a pair apart.
void SetHeight(Object& object, float y) {
  object.SetLocalPosition({object.LocalPosition().x, y, 0});
}

// Two states of a second each, which end in the events 0 and 1 and then wait for the flag.
void AddContainerAnimator(ContainerTrap& trap, const std::string& flag, Action<float> on,
                          Action<float> off) {
  // The trap's objRender must be set by now, since the animator goes onto that object.
  Object& object = *trap.objRender;
  trap.animator = object.Add<Animator>();
  // "On" is left when the flag is false and "Off" when it is true. With IsIdle as the flag, true
  // lifts the single container and false drops it.
  trap.animator->AddState({.name = "On",
                           .duration = 1,
                           .pose = std::move(on),
                           .events = {{1, 0}},
                           .transitions = {{"Off", flag, false}}});
  trap.animator->AddState({.name = "Off",
                           .duration = 1,
                           .pose = std::move(off),
                           .events = {{1, 1}},
                           .transitions = {{"On", flag, true}}});
  trap.animatorEvent = object.Add<Framework::AnimatorEvent>();
}

// These traps cannot start in mid-cycle, so a phase lengthens their rests and they drift apart.
float RestFor(const PiecePlan& plan) { return (0.6f + 0.5f * plan.phase) / plan.speed; }

DynamicObjectChildren& AddCrate(DynamicObject& trap, const Vec3& at, float turn) {
  // Seen, and so dropped, early enough to have landed a second before the car arrives.
  constexpr float kDropDistance = 165;
  MeshRenderer& renderer = AddPart(*trap.objRender, "Crate", Crate(), at);
  // Nearer than the distance at which other parts may appear, because being seen is what sets the
  // drop off.
  renderer.maxDistance = kDropDistance;
  Object& crate = renderer.GetObject();
  crate.SetLocalEulerAngles({0, turn, 0});
  crate.layer = Layer::Trap;
  crate.tag = Tagkeys::Trap;
  RigidBody& body = crate.Add<RigidBody>();
  // Read once, here, so the trap's mass has to be set before its crates are added.
  body.SetMass(static_cast<float>(trap.mass));
  // With gravity the crates would fall out of the hopper at once.
  body.useGravity = false;
  crate.Add<Collider>(Geometry::Box(Vec3(kCrate))).SetSurface(1);
  crate.Add<ConstantForce>();
  auto& child = crate.Add<DynamicObjectChildren>();
  // Comes after the body, the collider and the force have been added, so that they are there to be
  // found.
  child.GetAllComponent();
  return child;
}

void BuildBeamCore(MeshBuilder& mesh) {
  // As long as the beam's collider, so that what glows is what harms.
  mesh.Use(Color::Hex(0xFFD0C8), 0, 1).Cylinder(kZero, kForward * Lazer::kColliderLength, 0.16f, 5);
}

// Gives the beam's line and its collider.
std::pair<Ref<LineRenderer>, Ref<Object>> AddBeam(PieceSite& site, float side) {
  Object& head =
      AddPart(site.body, "Head", LaserHead(), {side * 1.7f, kGirderHeight - 1.3f, 0}).GetObject();
  // `side` turns the swing round, so the two beams mirror each other: a quarter through the cycle
  // one leans by 7.5 degrees and the other by -7.5. The turn by 90 degrees points the beam down at
  // the road. At a speed of 2 a cycle lasts 1.1 seconds.
  AddCycle(head, 2.2f / site.plan.speed, site.plan.phase, [side](Object& self, float cycle) {
    self.SetLocalRotation(AngleAxis(7.5f * side * std::sin(2 * kPi * cycle), kForward) *
                          Euler(90, 0, 0));
  });
  Object& beam = head.AddChild("Beam");
  LineRenderer& line = beam.Add<LineRenderer>();
  line.width = 1.7f * site.plan.size;
  line.color = Color::Hex(0xFF1428);
  line.glow = 0.15f;
  // Makes the beam vanish at the same distance as the head it comes from.
  line.maxDistance = head.Require<MeshRenderer>().maxDistance;
  const float length = Lazer::kColliderLength;
  Object& collider =
      AddHarm(beam, Geometry::Box({0.5f, 0.5f, length}, kForward * (length / 2))).GetObject();
  // Sits under the collider, so it follows whatever moves or stretches that.
  AddPart(collider, "Core", SharedMesh<BuildBeamCore>());
  return {line, collider};
}

}  // namespace

void BuildWindmill(PieceSite& site) {
  // Lets the tips of the rotor pass 0.25 above the road.
  constexpr float kAxle = kRotorRadius + 0.25f;
  auto& trap = site.Found<Trap_0_Rotate>();
  AddGantry(site, kBehind);
  AddMast(site.fixed, 0, kAxle);
  trap.tfRotate = AddPart(site.body, "Rotor", Rotor(), kUp * kAxle).GetObject();
  // Two crossed bars look the same after each quarter turn, so 90 degrees cover the whole range of
  // phases. A phase of 0.5 starts at 45.
  trap.tfRotate->SetLocalEulerAngles({0, 0, site.plan.phase * 90});
  trap.Speed = -110 * site.plan.speed * site.Side();
  AddHarm(*trap.tfRotate, Geometry::Box({1.4f, 2 * kRotorRadius - 0.3f, 0.5f}));
  AddHarm(*trap.tfRotate, Geometry::Box({2 * kRotorRadius - 0.3f, 1.4f, 0.5f}));
}

void BuildHammer(PieceSite& site) {
  auto& trap = site.Found<Trap_HammerRotate>();
  AddGantry(site, kBehind);
  AddMast(site.fixed, 0, kHammerAxle);
  trap.tfRotate = AddHammerArm(site.body);
  trap.up_down_Local = kHammerAxle;
  // A single arm looks the same only after a full turn, so here the phase spans 360 degrees.
  trap.rotationDefault_Local = site.plan.phase * 360;
  // Scales the speed that the component comes with, while Side() settles the direction.
  trap.Speed *= site.plan.speed * site.Side();
}

void BuildDoubleHammer(PieceSite& site) {
  // The middle of each half in the catalogue's entry, which runs from 2.5 to 10. The safe lane is
  // worked out from that entry, so the two must change together.
  constexpr float kApart = 6.25f;
  auto& trap = site.Found<Trap_DoubleHammerRotate>();
  AddGantry(site, kBehind, kApart + 1.5f);
  // The second mount is turned about, so that its hammer goes round the other way.
  const auto arm = [&](float side) -> Object& {
    AddMast(site.fixed, side * kApart, kHammerAxle);
    Object& mount = site.body.AddChild("Mount");
    mount.SetLocalPosition(kRight * (side * kApart));
    mount.SetLocalEulerAngles({0, side > 0 ? 180 : 0, 0});
    return AddHammerArm(mount);
  };
  trap.tfRotate_1 = arm(-1);
  trap.tfRotate_2 = arm(1);
  trap.up_down_Local = kHammerAxle;
  trap.rotationDefault_Local_1 = site.plan.phase * 360;
  // Half a turn apart: a phase of 0.25 starts the arms at 90 and 270 degrees.
  trap.rotationDefault_Local_2 = site.plan.phase * 360 + 180;
  trap.Speed *= site.plan.speed * site.Side();
}

void BuildPendulum(PieceSite& site) {
  constexpr float kAxle = 7.6f;
  auto& trap = site.Found<Trap_2_HammerShook>();
  AddGantry(site, kBehind);
  AddMast(site.fixed, 0, kAxle);
  trap.tfRotate = AddPart(site.body, "Arm", Mace()).GetObject();
  AddHarm(*trap.tfRotate, Geometry::Sphere(kMaceRadius + 0.1f, kDown * kPendulumReach));
  trap.up_down_Local = kAxle;
  trap.Speed *= site.plan.speed;
  // A cycle goes from the middle to one end, across to the other and back to the middle.
  const float swung = Repeat(site.plan.phase + (site.plan.mirror ? 0.75f : 0.25f), 1);
  // The second half of the cycle heads for maxAngle. With no phase `swung` is 0.25, which gives a
  // share of |0.5 - 1| = 0.5, the middle, on the way to minAngle. A mirrored one has 0.75: the
  // middle again, but on the way to maxAngle.
  trap.isRight = swung >= 0.5f;
  trap.currentRotation = trap.rotationDefault_Local =
      Mix(trap.minAngle, trap.maxAngle, std::abs(2 * swung - 1));
}

void BuildContainer(PieceSite& site) {
  auto& trap = site.Found<Trap_6_Container_1>();
  AddGantry(site, 0);
  Object& container = AddHangingContainer(site, 0);
  container.SetLocalScale({1.2f, 1, 1});
  AddContainerAnimator(
      trap, trap.IsIdle,
      {container, [&container](float time) { SetHeight(container, Lifted(time)); }},
      {container, [&container](float time) { SetHeight(container, Dropped(time)); }});
  trap.idleSpeed = trap.fallSpeed = site.plan.speed;
  // At a speed of 1 a phase of 0 rests for 0.6 and a phase of 1 for 1.1. At a speed of 2 these are
  // halved.
  trap.timeIdle = trap.timeFall = RestFor(site.plan);
}

void BuildContainers(PieceSite& site) {
  auto& trap = site.Found<Trap_7_Container_2>();
  AddGantry(site, 0, 4.5f);
  Object& first = AddHangingContainer(site, -2.2f * site.Side());
  Object& second = AddHangingContainer(site, 2.2f * site.Side());
  // Both heights come from the same time, so one container ends on the road as the other ends at
  // 6.2. Calling it with the two exchanged gives the opposite state.
  const auto swap = [&](Object& down, Object& up) {
    return Action<float>(site.body, [&down, &up](float time) {
      SetHeight(down, Dropped(time));
      SetHeight(up, Lifted(time));
    });
  };
  AddContainerAnimator(trap, trap.IsContainer_1, swap(first, second), swap(second, first));
  trap.container_1Speed = trap.container_2Speed = site.plan.speed;
  trap.timeFall_1 = trap.timeFall_2 = RestFor(site.plan);
}

void BuildCrates(PieceSite& site) {
  auto& trap = site.Found<DynamicObject>();
  // So heavy that a wreck doesn't shove them down the road, into lanes that were marked safe.
  trap.mass = 2000;
  AddGantry(site, 2.2f, 3.5f);
  // The hopper hides the crates until they drop.
  MeshBuilder& mesh = site.fixed;
  mesh.Use(kRed).Extrude(
      {{-3.1f, 10.3f}, {3.1f, 10.3f}, {3.1f, 13.4f}, {1.9f, 16}, {-1.9f, 16}, {-3.1f, 13.4f}}, 3.6f,
      0.2f);
  mesh.Use(kIron).Box({0, 10.4f, 0}, {6.5f, 0.6f, 3.9f});
  // Two side by side and the third above them, all within the hopper's 10.3 to 16.
  trap.dynamicObjectChildrens = {AddCrate(trap, {-1.45f, 11.6f, 0}, 5),
                                 AddCrate(trap, {1.45f, 11.6f, 0}, -4),
                                 AddCrate(trap, {0, 14.3f, 0}, 12)};
}

void BuildLaser(PieceSite& site) {
  site.Found<Trap_Idle>();
  AddGantry(site, 0, 3.5f);
  site.fixed.Use(kIron)
      .Box({0, 0.02f, 0}, {7, 0.16f, 1.8f})
      .Use(kMarkRed)
      .Box({0, 0.04f, 0}, {6.5f, 0.16f, 0.6f});
  auto& lazer = site.body.Add<Lazer>();
  std::tie(lazer.lineRenderer_1, lazer.collider_1) = AddBeam(site, -1);
  std::tie(lazer.lineRenderer_2, lazer.collider_2) = AddBeam(site, 1);
  lazer.layerMask = Mask::Road;
  // The size stretches the way down to the road, and the piece's height comes on top of it, raised
  // or lowered. At a size of 1.5 and a height of -4 this gives 15 * 1.5 + 4 = 26.5.
  lazer.distanceRaycast = (kGirderHeight + 3) * site.plan.size + std::abs(site.plan.height);
}

}  // namespace Ostrel
