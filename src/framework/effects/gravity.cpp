/*
 * Sends a body towards a target by setting its velocity once, on the frame after the request.
 */
#include "framework/effects/gravity.h"

#include "engine/physics/rigid_body.h"

namespace Ostrel::Framework {

void Gravity::OnCreate() {
  sphere = GetObject().Require<Collider>();
  gravityRadius = sphere->GetGeometry().radius;
}

void Gravity::AddGravity(const Collider& other, const Vec3& target, float speed) {
  if (RigidBody* body = other.AttachedBody()) StartRoutine(Pull(body, target, speed));
}

// Takes a Ref and a copy of the target because it resumes after AddGravity has returned, when the
// body may be gone.
Routine Gravity::Pull(Ref<RigidBody> body, Vec3 target, float speed) {
  co_await NextFrame();
  if (!body) co_return;
  // The new velocity replaces the old one, whatever the distance to the target.
  tempVelocity = Normalized(target - body->Position()) * speed;
  body->SetVelocity(tempVelocity);
}

}  // namespace Ostrel::Framework
