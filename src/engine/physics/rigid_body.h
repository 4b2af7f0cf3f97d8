#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

class btRigidBody;

namespace Ostrel {

namespace physics {
class Shape;
class Simulation;
}  // namespace physics

enum class ForceKind {
  // These two act for one step.
  Force,
  Acceleration,
  // These two act at once.
  Impulse,
  VelocityChange,
};

// Lets forces and contacts move its object, with the colliders on and below it. Its center of mass
// is the object's origin.
//
// In a physics step the object is where the body is; for the rest of the frame it is drawn between
// the last two steps. Setting the object's position or rotation takes the body there at once.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  float Mass() const { return mass; }
  void SetMass(float value);

  // A kinematic body goes only where its object is put, and nothing pushes it.
  bool IsKinematic() const { return isKinematic; }
  void SetKinematic(bool value);
  // Contacts then never set it spinning.
  void SetRotationFrozen(bool value);

  Vec3 Position() const;
  Quat Rotation() const;
  // Turns it at the next step, and is drawn as a smooth turn.
  void MoveRotation(const Quat& rotation) { nextRotation = rotation; }

  Vec3 Velocity() const;
  void SetVelocity(Vec3 value);
  // About the world's axes, in degrees a second.
  Vec3 Spin() const;
  void SetSpin(Vec3 value);
  void Stop();

  // Takes effect in the next step, whatever the velocity is set to meanwhile.
  void AddForce(Vec3 force, ForceKind kind = ForceKind::Force);

  void OnActivated() override;
  void OnDeactivated() override;

  bool useGravity = true;
  // The share of its velocity, and of its spin, that it loses in a second.
  float drag = 0;
  float spinDrag = 0.05f;

 private:
  friend class Collider;
  friend class Joint;
  friend class Physics;

  struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
  };

  void RefreshMoving();
  static void RenewColliders(const Object& object);
  void Carry(physics::Shape& shape);
  void Drop(physics::Shape& shape);
  void RefreshInertia();

  // Takes over whatever others have done to the object's pose since we last wrote it.
  void FollowObject();
  void BeginStep(Vec3 gravity, float step);
  void ReadyShapes();
  void EndStep();
  // Puts the object that far from the pose before the last step to the pose after it.
  void Show(float stepFraction);

  std::unique_ptr<btRigidBody> native;
  std::vector<physics::Shape*> shapes;
  float mass = 1;
  bool isKinematic = false;
  bool isActivated = false;
  // Active and not kinematic.
  bool isMoving = false;
  bool isInertiaStale = true;

  Vec3 pendingVelocity = kZero;
  std::optional<Quat> nextRotation;
  Pose previous, current;
  // The object's local pose as we left it.
  Pose written;
};

// Pushes the body on its object in every step, while enabled.
class ConstantForce : public Component {
 public:
  void OnCreate() override { body = GetObject().Get<RigidBody>(); }
  void OnPhysicsFrame() override { body->AddForce(force); }

  Vec3 force = kZero;

 private:
  Ref<RigidBody> body;
};

}  // namespace Ostrel
