#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "race/traps/trap_base.h"

namespace Ostrel {

// A prop that takes part in the physics only while some camera sees it.
class DynamicObjectChildren : public Component {
 public:
  Ref<ConstantForce> constantForce;
  Ref<RigidBody> rigidbody;
  Ref<Collider> collider;
  Ref<MeshRenderer> meshRenderer;

  // Fills the four fields from its own object.
  void GetAllComponent();

  void OnCreate() override;
  void OnVisibilityChanged(bool visible) override;
};

// Props that fall towards the road, whichever way up it is.
class DynamicObject : public TrapBase {
 public:
  int mass = 100;
  std::vector<Ref<DynamicObjectChildren>> dynamicObjectChildrens;

  void UpdateGravity(const Vec3& direction);

  void OnFirstFrame() override { UpdateGravity(-GetObject().Up()); }
};

// Throws the bodies on and below its object towards `direc` when a car enters its trigger.
class TestWindow : public Component {
 public:
  std::vector<Ref<RigidBody>> rigidbodies;
  float mass = 0;
  Ref<Object> direc;

  void OnFirstFrame() override { rigidbodies = GetObject().GetAllInChildren<RigidBody>(); }
  void OnZoneEntered(Collider& other) override;
};

}  // namespace Ostrel
