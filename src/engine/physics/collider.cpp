#include "engine/physics/collider.h"

#include <utility>

#include "engine/physics/detail/simulation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace Ostrel {
namespace {

// Multiplies up the local poses, which stay exact however far from the origin the body is.
btTransform PlaceOn(const Object& body, const Object& object, Vec3 center) {
  Vec3 position = center;
  Quat rotation = kNoRotation;
  for (const Object* at = &object; at && at != &body; at = at->Parent()) {
    position = at->LocalPosition() + at->LocalRotation() * (at->LocalScale() * position);
    rotation = at->LocalRotation() * rotation;
  }
  return physics::ToBullet(position * body.Scale(), rotation);
}

// The object's scale in the world, multiplied down from the body's in the order that the world's
// own placements take, so that it is the same to the last bit without them.
Vec3 ScaleOn(const Object& body, const Object& object) {
  if (&object == &body || !object.Parent()) return body.Scale();
  return ScaleOn(body, *object.Parent()) * object.LocalScale();
}

}  // namespace

Collider::Collider(Geometry geometry, Kind kind) : geometry(std::move(geometry)), kind(kind) {}

Collider::~Collider() = default;

void Collider::SetGeometry(Geometry value) {
  geometry = std::move(value);
  World::Use<Physics>().Renew(*this);
  shape.reset();
}

RigidBody* Collider::AttachedBody() const { return GetObject().GetInParents<RigidBody>(); }

void Collider::SetSurface(float newFriction, float newBounciness) {
  friction = newFriction;
  bounciness = newBounciness;
  World::Use<Physics>().Renew(*this);
}

void Collider::OnActivated() { World::Use<Physics>().Add(*this); }

void Collider::OnDeactivated() { World::Use<Physics>().Remove(*this); }

void Collider::Sync(physics::Simulation& simulation) {
  const Object& object = GetObject();
  if (isIn && (shape->layer != (object.layer & 31) || seenParent.Get() != object.Parent())) {
    Leave(simulation);
  }
  if (!isIn) return Enter(simulation);
  // What a body carries is placed on the body afresh in every step, from local poses alone, so
  // that nothing of it needs a placement in the world.
  if (carrier) return Place();
  shape->hasMoved = seenPlacement != object.PlacementVersion();
  if (shape->hasMoved) Place();
}

void Collider::Enter(physics::Simulation& simulation) {
  const Object& object = GetObject();
  if (!shape) {
    seenScale = object.Scale();
    shape = std::make_unique<physics::Shape>(geometry, seenScale);
  }
  RigidBody* body = AttachedBody();
  carrier = body && body->isMoving ? body : nullptr;
  seenParent = object.Parent();

  shape->collider = *this;
  shape->carrier = carrier ? carrier->native.get() : nullptr;
  shape->layer = object.layer & 31;
  shape->isTrigger = IsTrigger();
  shape->friction = friction;
  shape->bounciness = bounciness;
  shape->hasMoved = false;
  Place();
  simulation.Add(*shape);
  isIn = true;
  if (carrier) carrier->Carry(*shape);
}

void Collider::Leave(physics::Simulation& simulation) {
  if (!std::exchange(isIn, false)) return;
  simulation.Remove(*shape);
  if (carrier) carrier->Drop(*shape);
}

void Collider::Place() {
  const Object& object = GetObject();
  const Object* body = carrier ? &carrier->GetObject() : nullptr;
  if (!body) seenPlacement = object.PlacementVersion();
  if (const Vec3 scale = body ? ScaleOn(*body, object) : object.Scale(); seenScale != scale) {
    seenScale = scale;
    shape->SetGeometry(geometry, seenScale);
  }
  if (body) {
    shape->local = PlaceOn(*body, object, geometry.center);
  } else {
    shape->Place(physics::ToBullet(object.PointToWorld(geometry.center), object.Rotation()));
  }
}

}  // namespace Ostrel
