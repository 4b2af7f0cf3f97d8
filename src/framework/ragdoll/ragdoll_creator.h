#pragma once

#include "framework/ragdoll/ragdoll_character.h"

namespace Ostrel::Framework {

// The settings of one kind of joint. Limits are in degrees.
struct RagdollConfigurableConfig {
  using enum JointMotion;

  bool autoConfigureConnectedAnchor = true;
  JointMotion xMotion = Locked, yMotion = Locked, zMotion = Locked;
  JointMotion angularXMotion = Free, angularYMotion = Free, angularZMotion = Free;
  float lowAngularXLimit = 0, highAngularXLimit = 0, angularYLimit = 0, angularZLimit = 0;
  JointDrive angularXDrive, angularYZDrive;
  Quat targetRotation = kNoRotation;
  bool projectionMode = true;
};

// Wires up the figure on its object. Run it while building the figure, before the character's
// hooks.
class RagdollCreator : public Component {
 public:
  using enum JointMotion;

  // If a part has no joint, each such part is logged and the figure is left as it was.
  bool GenerateRagdoll();

  RagdollConfigurableConfig body{
      .angularXDrive{500, 10}, .angularYZDrive{500, 10}, .targetRotation = Bent(-0.1f)};
  RagdollConfigurableConfig pelvis{.xMotion = Free,
                                   .yMotion = Free,
                                   .zMotion = Free,
                                   .angularYMotion = Locked,
                                   .angularZMotion = Locked,
                                   .angularXDrive{300, 100}};
  RagdollConfigurableConfig arm_1{.angularXMotion = Limited,
                                  .angularYMotion = Locked,
                                  .angularZMotion = Limited,
                                  .lowAngularXLimit = -90,
                                  .highAngularXLimit = 170,
                                  .angularYLimit = 10,
                                  .angularZLimit = 45,
                                  .angularXDrive{50, 0},
                                  .angularYZDrive{320, 0}};
  RagdollConfigurableConfig arm_2{.angularYMotion = Locked,
                                  .angularZMotion = Locked,
                                  .angularXDrive{50, 0},
                                  .angularYZDrive{320, 0}};
  RagdollConfigurableConfig leg_1{.autoConfigureConnectedAnchor = false,
                                  .angularXDrive{300, 0},
                                  .angularYZDrive{600, 10},
                                  .targetRotation = Bent(0.18f)};
  RagdollConfigurableConfig leg_2{.autoConfigureConnectedAnchor = false,
                                  .angularXMotion = Limited,
                                  .angularYMotion = Locked,
                                  .angularZMotion = Locked,
                                  .lowAngularXLimit = -170,
                                  .highAngularXLimit = -10,
                                  .angularXDrive{300, 0},
                                  .angularYZDrive{300, 0},
                                  .targetRotation = Bent(-0.3f)};
  RagdollConfigurableConfig foot{
      .angularXDrive{50, 0}, .angularYZDrive{50, 0}, .targetRotation = Bent(0.11f)};

 private:
  static Quat Bent(float x) { return {1, x, 0, 0}; }

  bool InitComponent();
  void InitRigidBody();
  void InitConfigurationData();

  Ref<RagdollCharacter> ragdollCharacter;
};

}  // namespace Ostrel::Framework
