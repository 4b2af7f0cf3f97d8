#include "framework/ragdoll/ragdoll_character.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace Ostrel::Framework {
namespace {

constexpr float kChestAtRest = -0.1f;
constexpr float kFullArmPush = 1.7f;

Vec3 PositionOf(const RagdollCharacter::Part& part) { return part.rigidBody->Position(); }

void EaseTarget(Joint& joint, const Quat& to, float rate) {
  joint.targetRotation = Blend(joint.targetRotation, to, rate * Time::kStep);
}

void EaseTargetX(Joint& joint, float x) {
  Quat to = joint.targetRotation;
  to.x = x;
  EaseTarget(joint, to, 6);
}

void SetDrives(Joint& joint, const JointDrive& drive) {
  joint.twistDrive = joint.swingDrive = drive;
}

}  // namespace

void RagdollCharacter::Init() {
  Physics::IgnoreCollisions(*arm_r.rigidBody, *leg_r_1.rigidBody);
  Physics::IgnoreCollisions(*arm_l.rigidBody, *leg_l_1.rigidBody);
  right = {leg_r_1.joint, leg_r_2.joint, leg_r_1.joint->targetRotation,
           leg_r_2.joint->targetRotation};
  left = {leg_l_1.joint, leg_l_2.joint, leg_l_1.joint->targetRotation,
          leg_l_2.joint->targetRotation};
}

void RagdollCharacter::OnFrame() {
  tfCamTarget->SetPosition(Lerp(tfCamTarget->Position(), PositionOf(arm_r), 2 * Time::RealDelta()));
  OnInput();
  OnCalculatorCOM();
  Balance();
  tfCam->LookAt(tfCom->Position());
  if (!IsWalking()) StandStill();
}

void RagdollCharacter::OnInput() {
  const Input& input = Input::Get();
  const float push = TouchForce * Time::Delta();
  if (input.IsKeyHeld(Key::W)) {
    rb->SetVelocity(kForward * push);
  } else if (input.IsKeyHeld(Key::S)) {
    rb->SetVelocity(kBack * push);
  } else if (input.WasKeyPressed(Key::Space)) {
    rb->SetVelocity(kUp * push * 5.0f);
  }
}

void RagdollCharacter::OnCalculatorCOM() {
  Vec3 moment = kZero;
  float mass = 0;
  for (const Part* part : {&body, &pelvis, &arm_r, &arm_l, &leg_r_1, &leg_l_1, &leg_r_2, &leg_l_2,
                           &leg_foot_r, &leg_foot_l}) {
    moment += PositionOf(*part) * part->rigidBody->Mass();
    mass += part->rigidBody->Mass();
  }
  COM = moment / mass;
  tfCom->SetPosition(COM);
}

void RagdollCharacter::Balance() {
  const auto [rearFoot, frontFoot] =
      std::minmax({PositionOf(leg_foot_r).z, PositionOf(leg_foot_l).z});
  WalkBack = COM.z < rearFoot;
  WalkForward = COM.z > frontFoot;
  if (IsWalking()) EaseTargetX(*body.joint, WalkBack ? slerpBackX : slerpForwardX);

  Falling = COM.z > frontFoot + FallFactor || COM.z < rearFoot - FallFactor;
  Fall = PositionOf(pelvis).y >= PositionOf(body).y - 0.1f;
  LegsHeight = Falling ? 5 : 1;
  SetDrives(*pelvis.joint, Falling || Fall ? jointSpring_1 : jointSpring_3);
  if (Falling) {
    for (const Ref<Joint>& arm : UpperArms()) {
      arm->twistDrive = jointSpring_1;
      arm->swingDrive = jointSpring_2;
      EaseTargetX(*arm, 0);
    }
  }
  if (Fall) StandUping();
}

void RagdollCharacter::StandUping() {
  if (!IsWalking()) return;
  if (WalkForward) EaseTargetX(*body.joint, kChestAtRest);
  for (const Ref<Joint>& arm : UpperArms()) {
    SetDrives(*arm, jointSpring_4);
    float& x = arm->targetRotation.x;
    if (WalkForward && x < kFullArmPush) x += 0.07f;
    if (WalkBack && x > -kFullArmPush) x -= 0.09f;
  }
}

void RagdollCharacter::StandStill() {
  right.stepTime = left.stepTime = 0;
  right.stepping = left.stepping = walkBegun = false;
  EaseTargetX(*body.joint, kChestAtRest);
}

void RagdollCharacter::LegsMoving() {
  const float rightLead = PositionOf(leg_foot_r).z - PositionOf(leg_foot_l).z;
  if (IsWalking() && !walkBegun && rightLead != 0) {
    // The foot that trails in the direction of the walk goes first.
    ((rightLead < 0) == WalkForward ? right : left).stepping = true;
    walkBegun = true;
  }
  MoveLeg(right, left);
  MoveLeg(left, right);
}

void RagdollCharacter::MoveLeg(Leg& leg, Leg& other) {
  if (!leg.stepping) {
    EaseTarget(*leg.thigh, leg.thighAtRest, 8);
    EaseTarget(*leg.shin, leg.shinAtRest, 17);
    return;
  }

  if (IsWalking()) {
    leg.thigh->targetRotation.x += (WalkForward ? 0.07f : 0) * LegsHeight;
    leg.shin->targetRotation.x += (WalkForward ? -0.08f : -0.12f) * LegsHeight;
    other.thigh->targetRotation.x += (WalkForward ? -0.01f : 0.01f) * LegsHeight;
  }
  leg.stepTime += Time::kStep;
  if (leg.stepTime <= TimeStep) return;
  leg.stepTime = 0;
  leg.stepping = false;
  if (IsWalking()) other.stepping = true;
}

}  // namespace Ostrel::Framework
