#pragma once

#include <array>

#include "engine/physics/joint.h"

namespace Ostrel::Framework {

// A figure of twelve jointed bodies that keeps its own balance: it steps when it leans and pushes
// itself up when it lies. It faces +Z, and each joint bends about its X axis. W, S and Space push
// it.
class RagdollCharacter : public Component {
 public:
  struct Part {
    Ref<RigidBody> rigidBody;
    Ref<Joint> joint;
  };

  // `body` is the chest. Arms run from the upper arm to the forearm, legs from thigh to foot.
  Part body, pelvis;
  Part arm_r, arm_r_2, arm_l, arm_l_2;
  Part leg_r_1, leg_r_2, leg_foot_r, leg_l_1, leg_l_2, leg_foot_l;
  // What the keys push.
  Ref<RigidBody> rb;
  // A marker at the centre of mass, a camera that looks at it, and a point that trails the arm.
  Ref<Object> tfCom, tfCam, tfCamTarget;

  float TouchForce = 200;
  // Where the chest's target goes with the mass behind both feet, and ahead of both.
  float slerpBackX = -0.1f;
  float slerpForwardX = 0;
  // How far beyond both feet the mass must be to count as falling.
  float FallFactor = 0.4f;
  // The seconds one leg's step lasts.
  float TimeStep = 0.2f;
  float LegsHeight = 1;
  // Limp, soft, steady and strong.
  JointDrive jointSpring_1{0, 0}, jointSpring_2{150, 0}, jointSpring_3{300, 100},
      jointSpring_4{320, 0};

  Vec3 COM = kZero;
  bool WalkBack = false, WalkForward = false;
  bool Falling = false;
  // Lying down.
  bool Fall = false;

  bool StepR() const { return right.stepping; }
  bool StepL() const { return left.stepping; }

 private:
  struct Leg {
    Ref<Joint> thigh, shin;
    Quat thighAtRest = kNoRotation, shinAtRest = kNoRotation;
    bool stepping = false;
    float stepTime = 0;
  };

  void OnCreate() override { Init(); }
  void OnFrame() override;
  void OnPhysicsFrame() override { LegsMoving(); }

  void Init();
  void OnInput();
  void OnCalculatorCOM();
  void Balance();
  void StandUping();
  void StandStill();
  void LegsMoving();
  void MoveLeg(Leg& leg, Leg& other);
  bool IsWalking() const { return WalkForward || WalkBack; }
  std::array<Ref<Joint>, 2> UpperArms() const { return {arm_r.joint, arm_l.joint}; }

  Leg right, left;
  // A walk starts one leg; from there each hands over to the other.
  bool walkBegun = false;
};

}  // namespace Ostrel::Framework
