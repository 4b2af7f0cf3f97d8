#pragma once

#include <limits>
#include <memory>

#include "engine/physics/rigid_body.h"

namespace Ostrel {

namespace physics {
class Link;
}

enum class JointMotion { Locked, Limited, Free };

// A spring toward the joint's target. It stays stable however stiff it is.
struct JointDrive {
  // Torque for each radian of error, and for each radian a second.
  float spring = 0;
  float damper = 0;
  float maximumForce = std::numeric_limits<float>::infinity();

  bool operator==(const JointDrive&) const = default;
};

// Ties the body on its object to another body, or to the world. The two don't collide.
//
// Its rest pose is the one the bodies have at its first step. Angles, limits and the target tell
// how the *connected* body is turned from there as this one sees it, about this one's axes: the
// twist about X, and then the swing about Y and Z.
class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  Ref<RigidBody> connectedBody;
  Vec3 anchor = kZero;
  // In the connected body's space. When automatic, it is put where `anchor` is at rest.
  Vec3 connectedAnchor = kZero;
  bool automaticConnectedAnchor = true;

  std::array<JointMotion, 3> linearMotion{JointMotion::Free, JointMotion::Free, JointMotion::Free};
  std::array<JointMotion, 3> angularMotion = linearMotion;
  float linearLimit = 0;
  // In degrees. Those of the swing hold to either side.
  float lowTwistLimit = 0, highTwistLimit = 0;
  float swingYLimit = 0, swingZLimit = 0;

  JointDrive twistDrive, swingDrive;
  // Need not be of unit length.
  Quat targetRotation = kNoRotation;
  // Whether a joint that has been torn well past a limit is pulled back in one step, not gently.
  bool projects = false;

  void OnCreate() override;

 private:
  friend class Physics;

  void Bind(RigidBody& body);
  // Hands the solver its rows for this step, unless the joint has nothing to move.
  void Join(physics::Simulation& simulation);
  void AddRows(const RigidBody& body, const RigidBody* other);

  std::unique_ptr<physics::Link> link;
  Ref<RigidBody> boundTo;
  bool isBound = false;
  // The connected body's rotation in this one's space, at rest.
  Quat rest = kNoRotation;
};

}  // namespace Ostrel
