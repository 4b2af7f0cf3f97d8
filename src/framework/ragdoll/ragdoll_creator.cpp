#include "framework/ragdoll/ragdoll_creator.h"

#include "engine/core/log.h"

namespace Ostrel::Framework {
namespace {

using Figure = RagdollCharacter;
using Creator = RagdollCreator;

constexpr struct Bone {
  std::string_view name;
  Figure::Part Figure::*part;
  Figure::Part Figure::*parent;
  RagdollConfigurableConfig Creator::*preset;
} kSkeleton[] = {
    {"body", &Figure::body, &Figure::pelvis, &Creator::body},
    {"pelvis", &Figure::pelvis, nullptr, &Creator::pelvis},
    {"arm_r", &Figure::arm_r, &Figure::body, &Creator::arm_1},
    {"arm_r_2", &Figure::arm_r_2, &Figure::arm_r, &Creator::arm_2},
    {"arm_l", &Figure::arm_l, &Figure::body, &Creator::arm_1},
    {"arm_l_2", &Figure::arm_l_2, &Figure::arm_l, &Creator::arm_2},
    {"leg_r_1", &Figure::leg_r_1, &Figure::pelvis, &Creator::leg_1},
    {"leg_r_2", &Figure::leg_r_2, &Figure::leg_r_1, &Creator::leg_2},
    {"leg_foot_r", &Figure::leg_foot_r, &Figure::leg_r_2, &Creator::foot},
    {"leg_l_1", &Figure::leg_l_1, &Figure::pelvis, &Creator::leg_1},
    {"leg_l_2", &Figure::leg_l_2, &Figure::leg_l_1, &Creator::leg_2},
    {"leg_foot_l", &Figure::leg_foot_l, &Figure::leg_l_2, &Creator::foot},
};

Joint* JointOf(const Figure::Part& part) {
  return part.rigidBody ? part.rigidBody->GetObject().Get<Joint>() : nullptr;
}

void OnInitConfiguration(Joint& joint, const RagdollConfigurableConfig& config) {
  joint.automaticConnectedAnchor = config.autoConfigureConnectedAnchor;
  joint.linearMotion = {config.xMotion, config.yMotion, config.zMotion};
  joint.angularMotion = {config.angularXMotion, config.angularYMotion, config.angularZMotion};
  joint.lowTwistLimit = config.lowAngularXLimit;
  joint.highTwistLimit = config.highAngularXLimit;
  joint.swingYLimit = config.angularYLimit;
  joint.swingZLimit = config.angularZLimit;
  joint.twistDrive = {config.angularXDrive.spring, config.angularXDrive.damper,
                      joint.twistDrive.maximumForce};
  joint.swingDrive = {config.angularYZDrive.spring, config.angularYZDrive.damper,
                      joint.swingDrive.maximumForce};
  joint.targetRotation = config.targetRotation;
  joint.projects = config.projectionMode;
}

}  // namespace

bool RagdollCreator::GenerateRagdoll() {
  if (!InitComponent()) return false;
  InitRigidBody();
  InitConfigurationData();
  return true;
}

bool RagdollCreator::InitComponent() {
  ragdollCharacter = GetObject().Require<Figure>();
  Figure& figure = *ragdollCharacter;
  bool whole = true;
  for (const Bone& bone : kSkeleton) {
    if (JointOf(figure.*bone.part)) continue;
    Log::Error("Cant find {}_Joint", bone.name);
    whole = false;
  }
  if (!whole) return false;

  for (const Bone& bone : kSkeleton) (figure.*bone.part).joint = JointOf(figure.*bone.part);
  Log::Error("Generate Ragdoll Success");
  return true;
}

void RagdollCreator::InitRigidBody() {
  Figure& figure = *ragdollCharacter;
  for (const Bone& bone : kSkeleton) {
    if (bone.parent) (figure.*bone.part).joint->connectedBody = (figure.*bone.parent).rigidBody;
  }
}

void RagdollCreator::InitConfigurationData() {
  for (const Bone& bone : kSkeleton) {
    OnInitConfiguration(*(*ragdollCharacter.*bone.part).joint, this->*bone.preset);
  }
}

}  // namespace Ostrel::Framework
