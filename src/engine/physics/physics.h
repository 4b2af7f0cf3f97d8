#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace Ostrel {

class Joint;

namespace physics {
struct Touch;
}

// Steps the world's bodies and answers casts. The same calls in the same order give the same
// result.
class Physics : public System {
 public:
  Physics();
  ~Physics() override;

  // Casts meet triggers too, and see each collider where the last step left it. A ray that starts
  // inside a box, sphere or capsule does not meet it.
  static std::optional<CastHit> CastRay(Vec3 from, Vec3 direction, float distance,
                                        LayerMask mask = kAllLayers);
  static std::optional<CastHit> CastBox(Vec3 from, Vec3 halfSize, Quat rotation, Vec3 direction,
                                        float distance, LayerMask mask = kAllLayers);

  // Colliders of `layer` meet those of `partners` and no others. At first every layer meets all.
  static void SetLayerPartners(int layer, LayerMask partners);
  // The two pass through each other from now on.
  static void IgnoreCollisions(RigidBody& first, RigidBody& second);
  // Lets casts see what has been moved since the last step.
  static void SyncColliders();

  void Run(Phase phase) override;

  Vec3 gravity{0, -9.81f, 0};

 private:
  friend class Collider;
  friend class Joint;
  friend class RigidBody;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Has the collider enter afresh, before the next step or cast.
  void Renew(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);

  static physics::Simulation& ReadyForCast();
  void Step();
  void TieBodies();
  void Report(const physics::Touch& touch);

  std::unique_ptr<physics::Simulation> simulation;
  std::vector<Collider*> colliders;
  std::vector<RigidBody*> bodies;
  std::vector<Ref<Joint>> joints;
  std::vector<std::pair<Ref<RigidBody>, Ref<RigidBody>>> ignored;
  bool hasNewcomers = false;
};

}  // namespace Ostrel
