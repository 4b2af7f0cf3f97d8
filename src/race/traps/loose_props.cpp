/*
 * Runs props that sleep while unseen, and glass that flies when a car comes.
 */
#include "race/traps/loose_props.h"

#include "data/keys.h"

namespace Ostrel {
namespace {

constexpr float kGravity = 9.81f;

}  // namespace

void DynamicObjectChildren::GetAllComponent() {
  constantForce = GetObject().Get<ConstantForce>();
  rigidbody = GetObject().Get<RigidBody>();
  collider = GetObject().Get<Collider>();
  meshRenderer = GetObject().Get<MeshRenderer>();
}

void DynamicObjectChildren::OnCreate() {
  // The fields must be filled by now. The prop starts asleep until it is reported visible.
  meshRenderer->ReportVisibility();
  OnVisibilityChanged(false);
}

void DynamicObjectChildren::OnVisibilityChanged(bool visible) {
  constantForce->SetEnabled(visible);
  // Without its collider a body still free to move would drop through the road.
  rigidbody->SetKinematic(!visible);
  collider->SetEnabled(visible);
}

void DynamicObject::UpdateGravity(const Vec3& direction) {
  for (const auto& child : dynamicObjectChildrens) {
    child->constantForce->force = Normalized(direction) * kGravity * static_cast<float>(mass);
  }
}

void TestWindow::OnZoneEntered(Collider& other) {
  if (!other.HasTag(Tagkeys::Car)) return;
  for (const auto& body : rigidbodies) {
    // Not normalised, so a farther target pushes harder.
    const Vec3 way = direc->Position() - body->GetObject().Position();
    // Must come first, as a kinematic body ignores forces.
    body->SetKinematic(false);
    body->AddForce(way * mass);
  }
}

}  // namespace Ostrel
