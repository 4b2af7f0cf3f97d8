#pragma once

#include "race/traps/trap_base.h"

// Traps with a part that turns about its own Z axis. Speeds are in degrees a second.
namespace Ostrel {

class Trap_Rotate : public TrapBase {
 public:
  Ref<Object> tfRotate;
  float Speed = 200;

  void OnPhysicsFrame() override;
};

class Trap_0_Rotate : public Trap_Rotate {};
class Trap_Saw : public Trap_Rotate {};
class Trap_5_Saw : public Trap_Rotate {};

// Where the arms of a hammer sit in their parent, and how their axle is turned.
class HammerTrap : public TrapBase {
 public:
  float Speed = 200;
  float up_down_Local = 0;
  float left_right_Local = 0;
  float horizontal_Local = 0;
  float vertical_Local = 0;

 protected:
  void TurnArm(Object& arm, float angle) const;
  void PlaceArm(Object& arm, float angle) const;
};

class Trap_HammerRotate : public HammerTrap {
 public:
  Ref<Object> tfRotate;
  // Optional: shows the arm's rest pose.
  Ref<Object> tfRotatePreview;
  float rotationDefault_Local = 0;

  void Refresh() override;
  void OnFirstFrame() override;
  void OnPhysicsFrame() override;
};

class Trap_1_HammerRotate : public Trap_HammerRotate {};

class Trap_DoubleHammerRotate : public HammerTrap {
 public:
  Ref<Object> tfRotate_1;
  Ref<Object> tfRotate_2;
  float rotationDefault_Local_1 = 0;
  float rotationDefault_Local_2 = 0;

  void Refresh() override;
  void OnFirstFrame() override;
  void OnPhysicsFrame() override;
};

// The pendulum.
class Trap_2_HammerShook : public HammerTrap {
 public:
  Trap_2_HammerShook() { Speed = 100; }

  Ref<Object> tfRotate;
  float rotationDefault_Local = 0;
  float currentRotation = 0;
  bool isRight = false;
  float maxAngle = 60;
  float minAngle = -60;

  void Refresh() override;
  void OnFirstFrame() override;
  void OnPhysicsFrame() override;
};

}  // namespace Ostrel
