#pragma once

#include <memory>

#include "engine/physics/contact.h"
#include "engine/physics/geometry.h"
#include "engine/scene/object.h"

namespace Ostrel {

class RigidBody;

namespace physics {
class Shape;
class Simulation;
}  // namespace physics

// Makes its object solid, or a zone that notices bodies. It takes its layer, tag and scale from
// the object and counts only while active. It belongs to the nearest RigidBody on or above the
// object; without one it stays wherever the object is put, moving or not.
//
//   saw.Add<Collider>(Geometry::Box({4, 4, 0.5f}));
//   finish.Add<Collider>(Geometry::Box({20, 10, 1}), Collider::Kind::Trigger);
//
// Colliders meet when one of them is carried by a body that is not kinematic. OnContactStarted, or
// OnZoneEntered if either is a trigger, then reaches the object of each and that of its body.
class Collider : public Component {
 public:
  enum class Kind { Solid, Trigger };

  explicit Collider(Geometry geometry, Kind kind = Kind::Solid);
  ~Collider() override;

  const Geometry& GetGeometry() const { return geometry; }
  void SetGeometry(Geometry value);
  bool IsTrigger() const { return kind == Kind::Trigger; }
  bool HasTag(std::string_view tag) const { return GetObject().tag == tag; }
  // Null if it has none.
  RigidBody* AttachedBody() const;

  // Of two surfaces that touch, the lower friction and the higher bounciness hold.
  void SetSurface(float friction, float bounciness = 0);

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  friend class Physics;
  friend class RigidBody;

  // Brings the shape up to date with the object.
  void Sync(physics::Simulation& simulation);
  void Enter(physics::Simulation& simulation);
  void Leave(physics::Simulation& simulation);
  void Place();

  Geometry geometry;
  Kind kind;
  float friction = 0.6f;
  float bounciness = 0;

  std::unique_ptr<physics::Shape> shape;
  // The body that carries the shape, if that body is moved by forces.
  Ref<RigidBody> carrier;
  bool isIn = false;
  // What the shape was last made from.
  Ref<Object> seenParent;
  Vec3 seenScale = kOne;
  unsigned seenPlacement = 0;
};

}  // namespace Ostrel
