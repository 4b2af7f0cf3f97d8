/*
 * Runs the world's physics step, answers casts and tells components about contacts. A step goes
 * from objects to bodies, through colliders, joints and the solver, and back to the objects before
 * contacts are reported. Colliders and bodies register themselves here, but a new or renewed
 * collider enters the simulation only at the next sync or cast, which `hasNewcomers` brings about.
 * Outside the step, Run just places the objects for game code or for drawing.
 */
#include "engine/physics/physics.h"

#include <utility>

#include "engine/physics/detail/simulation.h"
#include "engine/physics/joint.h"

namespace Ostrel {
namespace {

Object& BodyObject(const Collider& collider) {
  const RigidBody* body = collider.AttachedBody();
  return body ? body->GetObject() : collider.GetObject();
}

template <class Hook, class Argument>
void NotifyOwners(const Collider& collider, Hook hook, Argument& argument) {
  // A collider below its body has two objects to tell. When both are the same one, the comparison
  // keeps it from hearing twice.
  Object &object = collider.GetObject(), &body = BodyObject(collider);
  object.Notify(hook, argument);
  if (&body != &object) body.Notify(hook, argument);
}

}  // namespace

Physics::Physics() : simulation(std::make_unique<physics::Simulation>()) {}

Physics::~Physics() = default;

std::optional<CastHit> Physics::CastRay(Vec3 from, Vec3 direction, float distance, LayerMask mask) {
  // A negative distance counts as zero, and a cast of no length hits nothing.
  const Vec3 to = from + Normalized(direction) * std::max(distance, 0.0f);
  if (to == from) return {};
  return ReadyForCast().Nearest(physics::Extent::Between(from, to), mask,
                                [&](physics::Shape& shape) { return shape.CastRay(from, to); });
}

std::optional<CastHit> Physics::CastBox(Vec3 from, Vec3 halfSize, Quat rotation, Vec3 direction,
                                        float distance, LayerMask mask) {
  const Vec3 to = from + Normalized(direction) * std::max(distance, 0.0f);
  if (to == from) return {};
  // Half the box's diagonal covers it however it is turned: a half size of (1, 2, 2) grows the
  // extent by 3.
  return ReadyForCast().Nearest(
      physics::Extent::Between(from, to).Grown(glm::length(halfSize)), mask,
      [&](physics::Shape& shape) { return shape.CastBox(halfSize, rotation, from, to); });
}

physics::Simulation& Physics::ReadyForCast() {
  Physics& self = World::Use<Physics>();
  // Colliders that are already in are left as they were, so a cast does not see their later moves
  // unless SyncColliders is called.
  if (std::exchange(self.hasNewcomers, false)) {
    for (Collider* collider : self.colliders) {
      if (!collider->isIn) collider->Enter(*self.simulation);
    }
  }
  return *self.simulation;
}

void Physics::SetLayerPartners(int layer, LayerMask partners) {
  World::Use<Physics>().simulation->SetPartners(layer, partners);
}

void Physics::IgnoreCollisions(RigidBody& first, RigidBody& second) {
  World::Use<Physics>().ignored.emplace_back(first, second);
}

void Physics::SyncColliders() {
  Physics& self = World::Use<Physics>();
  for (Collider* collider : self.colliders) collider->Sync(*self.simulation);
  self.hasNewcomers = false;
}

void Physics::Run(Phase phase) {
  if (phase == Phase::Physics) Step();
  if (phase != Phase::Input && phase != Phase::Interpolation) return;
  // Input gets the pose after the last step, so that game code does not start from one blended for
  // drawing.
  for (RigidBody* body : bodies) body->Show(phase == Phase::Input ? 1 : Time::StepFraction());
}

// The order matters. BeginStep sets the transforms by which ReadyShapes places the shapes, and
// syncing comes between them because a shape gained or lost makes the inertia stale. Reports wait
// until all bodies have written their poses, so the hooks see the finished step.
void Physics::Step() {
  for (RigidBody* body : bodies) body->BeginStep(gravity, Time::kStep);
  SyncColliders();
  for (RigidBody* body : bodies) body->ReadyShapes();
  TieBodies();
  const std::span<const physics::Touch> touches = simulation->Step(Time::kStep);
  for (RigidBody* body : bodies) body->EndStep();
  for (const physics::Touch& touch : touches) Report(touch);
}

void Physics::TieBodies() {
  // References to destroyed joints and bodies go first, since the loops below follow them
  // unchecked.
  std::erase(joints, Ref<Joint>());
  std::erase_if(ignored, [](const auto& pair) { return !pair.first || !pair.second; });
  for (const Ref<Joint>& joint : joints) joint->Join(*simulation);
  for (const auto& [first, second] : ignored)
    simulation->KeepApart(*first->native, *second->native);
}

// Destruction waits for the end of the frame, so both colliders outlast whatever these calls do.
void Physics::Report(const physics::Touch& touch) {
  Collider &first = *touch.first, &second = *touch.second;
  if (touch.isZone) {
    NotifyOwners(second, &Component::OnZoneEntered, first);
    NotifyOwners(first, &Component::OnZoneEntered, second);
    return;
  }
  // The touch is constant, so the normals are turned round in a copy. `points` views that copy,
  // which is why the first side must be told before the flip. The second side then gets the
  // opposite normals and impulse.
  auto copy = touch.points;
  const auto points = std::span(copy).first(touch.pointCount);
  const Collision seenByFirst{first, second, BodyObject(second), points, touch.impulse};
  NotifyOwners(first, &Component::OnContactStarted, seenByFirst);

  for (ContactPoint& point : points) point.normal = -point.normal;
  const Collision seenBySecond{second, first, BodyObject(first), points, -touch.impulse};
  NotifyOwners(second, &Component::OnContactStarted, seenBySecond);
}

void Physics::Add(Collider& collider) {
  colliders.push_back(&collider);
  hasNewcomers = true;
}

void Physics::Remove(Collider& collider) {
  collider.Leave(*simulation);
  std::erase(colliders, &collider);
}

// The collider stays listed, so the next sync or cast finds it and lets it back in.
void Physics::Renew(Collider& collider) {
  collider.Leave(*simulation);
  hasNewcomers = true;
}

void Physics::Add(RigidBody& body) {
  bodies.push_back(&body);
  simulation->Add(*body.native);
}

void Physics::Remove(RigidBody& body) {
  std::erase(bodies, &body);
  simulation->Remove(*body.native);
}

}  // namespace Ostrel
