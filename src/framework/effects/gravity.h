#pragma once

#include "engine/physics/collider.h"

namespace Ostrel::Framework {

// Sends bodies toward a point. Its object has a sphere collider.
class Gravity : public Component {
 public:
  // Sets the velocity of the collider's body once, a frame later.
  void AddGravity(const Collider& other, const Vec3& target, float speed);
  void DisableSphere() { sphere->SetEnabled(false); }
  void EnableSphere() { sphere->SetEnabled(true); }
  bool Stop() const { return stop; }

  float gravityRadius = 1;
  bool stop = false;
  Vec3 tempVelocity = kZero;

 private:
  void OnCreate() override;
  Routine Pull(Ref<RigidBody> body, Vec3 target, float speed);

  Ref<Collider> sphere;
};

}  // namespace Ostrel::Framework
