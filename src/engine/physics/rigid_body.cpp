/*
 * Keeps a Bullet body and its object's pose in agreement, in both directions. `previous` and
 * `current` are the poses that drawing blends between, and `written` is the local pose last given
 * to the object. Where the object differs from `written`, someone else has moved it, and
 * FollowObject adopts the change. A step calls BeginStep, ReadyShapes and EndStep in that order.
 * The body is in the simulation only while it is active and not kinematic.
 */
#include "engine/physics/rigid_body.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/detail/shape.h"
#include "engine/physics/physics.h"

namespace Ostrel {

using physics::FromBullet;
using physics::ToBullet;

RigidBody::RigidBody() : native(std::make_unique<btRigidBody>(1, nullptr, nullptr)) {
  // Clears the flags that Bullet sets by default, such as the one for gyroscopic forces.
  native->setFlags(0);
}

RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float value) {
  // Kept above zero because AddForce divides by it and Bullet takes a mass of zero for a body that
  // cannot move.
  mass = std::max(value, 1e-4f);
  isInertiaStale = true;
}

void RigidBody::SetKinematic(bool value) {
  isKinematic = value;
  if (isKinematic) Stop();
  RefreshMoving();
}

void RigidBody::SetRotationFrozen(bool value) { native->setAngularFactor(value ? 0.0f : 1.0f); }

Vec3 RigidBody::Position() const {
  // The object may be drawn between two steps, so while it is where we left it the body's own pose
  // is the true one. Once someone has moved it, the object's pose counts.
  const bool isOurs = isMoving && GetObject().LocalPosition() == written.position;
  return isOurs ? current.position : GetObject().Position();
}

Quat RigidBody::Rotation() const {
  const bool isOurs = isMoving && GetObject().LocalRotation() == written.rotation;
  return isOurs ? current.rotation : GetObject().Rotation();
}

Vec3 RigidBody::Velocity() const { return FromBullet(native->getLinearVelocity()); }

void RigidBody::SetVelocity(Vec3 value) { native->setLinearVelocity(ToBullet(value)); }

Vec3 RigidBody::Spin() const { return FromBullet(native->getAngularVelocity()) * Degrees(1); }

void RigidBody::SetSpin(Vec3 value) { native->setAngularVelocity(ToBullet(value * Radians(1))); }

void RigidBody::Stop() {
  SetVelocity(kZero);
  SetSpin(kZero);
}

void RigidBody::AddForce(Vec3 force, ForceKind kind) {
  if (!isMoving) return;
  // All kinds come down to a change of velocity. With a mass of 2 and a step of 0.02, 10 as a
  // force adds 0.1, and as an impulse 5.
  if (kind == ForceKind::Force || kind == ForceKind::Impulse) force /= mass;
  if (kind == ForceKind::Force || kind == ForceKind::Acceleration) force *= Time::kStep;
  pendingVelocity += force;
}

void RigidBody::OnActivated() {
  isActivated = true;
  RefreshMoving();
}

void RigidBody::OnDeactivated() {
  isActivated = false;
  RefreshMoving();
}

void RigidBody::RefreshMoving() {
  if (isMoving == (isActivated && !isKinematic)) return;
  Physics& physics = World::Use<Physics>();
  const Object& object = GetObject();
  // The colliders leave while `isMoving` has its old value, and enter again later under the new
  // one.
  RenewColliders(object);
  pendingVelocity = kZero;
  nextRotation.reset();
  isMoving = !isMoving;
  if (!isMoving) return physics.Remove(*this);

  // Both poses start the same, so that drawing does not sweep in from where the body was when it
  // last moved.
  previous = current = {object.Position(), object.Rotation()};
  written = {object.LocalPosition(), object.LocalRotation()};
  native->setWorldTransform(ToBullet(current.position, current.rotation));
  physics.Add(*this);
}

void RigidBody::RenewColliders(const Object& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    auto* collider = dynamic_cast<Collider*>(&object.ComponentAt(i));
    if (collider) World::Use<Physics>().Renew(*collider);
  }
  for (const Object& child : object.Children()) RenewColliders(child);
}

void RigidBody::Carry(physics::Shape& shape) {
  shapes.push_back(&shape);
  // Placed at once, as a cast may come before the next step does.
  shape.Place(ToBullet(Position(), Rotation()) * shape.local);
  isInertiaStale = true;
}

void RigidBody::Drop(physics::Shape& shape) {
  std::erase(shapes, &shape);
  isInertiaStale = true;
}

// That of an even block as large as its solid shapes together.
void RigidBody::RefreshInertia() {
  // Starting from a block 0.1 wide about the origin gives even a body without solid shapes some
  // inertia.
  physics::Extent block = physics::Extent{kZero, kZero}.Grown(0.05f);
  for (physics::Shape* shape : shapes) {
    if (!shape->isTrigger) block = block.Joined(shape->ExtentAt(shape->local));
  }
  const Vec3 squares = (block.max - block.min) * (block.max - block.min);
  // About an axis, a block's inertia is a twelfth of its mass times the squares of its other two
  // sides. A mass of 12 and sides of 1, 2 and 3 give 13, 10 and 5.
  const Vec3 inertia = (squares.x + squares.y + squares.z - squares) * (mass / 12);
  native->setMassProps(mass, ToBullet(inertia));
  native->updateInertiaTensor();
  isInertiaStale = false;
}

void RigidBody::FollowObject() {
  const Object& object = GetObject();
  if (object.LocalPosition() != written.position) {
    // Setting both poses makes the object jump rather than glide. Position and rotation are
    // handled apart, so that setting one leaves the other blending.
    previous.position = current.position = object.Position();
    written.position = object.LocalPosition();
  }
  if (object.LocalRotation() != written.rotation) {
    previous.rotation = current.rotation = object.Rotation();
    written.rotation = object.LocalRotation();
  }
}

void RigidBody::BeginStep(Vec3 gravity, float step) {
  FollowObject();
  // Must come before the requested turn is taken, so that drawing blends across it.
  previous = current;
  if (nextRotation) current.rotation = glm::normalize(*nextRotation);
  nextRotation.reset();
  native->setCenterOfMassTransform(ToBullet(current.position, current.rotation));

  if (useGravity) pendingVelocity += gravity * step;
  // Without the clamp, strong drag would reverse the motion: a drag of 100 and a step of 0.02 give
  // -1, which becomes 0.
  SetVelocity((Velocity() + std::exchange(pendingVelocity, kZero)) * Clamp01(1 - drag * step));
  native->setAngularVelocity(native->getAngularVelocity() * Clamp01(1 - spinDrag * step));
}

void RigidBody::ReadyShapes() {
  if (isInertiaStale) RefreshInertia();
  for (physics::Shape* shape : shapes) shape->Place(native->getWorldTransform() * shape->local);
}

void RigidBody::EndStep() {
  const btTransform& pose = native->getWorldTransform();
  current = {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
  Show(1);
}

void RigidBody::Show(float stepFraction) {
  FollowObject();
  Object& object = GetObject();
  if (stepFraction < 1) {
    object.SetPose(Lerp(previous.position, current.position, stepFraction),
                   Blend(previous.rotation, current.rotation, stepFraction));
  } else {
    object.SetPose(current.position, current.rotation);
  }
  // Read back rather than kept from above, since the object may round the pose as it makes it
  // local, and FollowObject compares exactly.
  written = {object.LocalPosition(), object.LocalRotation()};
}

}  // namespace Ostrel
