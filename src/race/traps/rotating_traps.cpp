/*
 * Turns the arms and blades of the rotating traps. Refresh and the first frame set the starting
 * pose from the fields, and each physics frame then moves the part on from there.
 */
#include "race/traps/rotating_traps.h"

namespace Ostrel {
namespace {

// Turns about the part's forward axis by degrees per second, so a negative speed reverses it.
void Spin(Object& part, float speed) { part.Rotate(kForward, speed * Time::Delta()); }

}  // namespace

void Trap_Rotate::OnPhysicsFrame() { Spin(*tfRotate, Speed); }

void HammerTrap::TurnArm(Object& arm, float angle) const {
  arm.SetLocalEulerAngles({vertical_Local, horizontal_Local, angle});
}

void HammerTrap::PlaceArm(Object& arm, float angle) const {
  TurnArm(arm, angle);
  arm.SetLocalPosition({left_right_Local, up_down_Local, 0});
}

void Trap_HammerRotate::Refresh() {
  HammerTrap::Refresh();
  PlaceArm(*tfRotate, rotationDefault_Local);
  // The preview is optional and shows the arm at angle 0.
  if (tfRotatePreview) PlaceArm(*tfRotatePreview, 0);
}

void Trap_HammerRotate::OnFirstFrame() { TurnArm(*tfRotate, rotationDefault_Local); }
void Trap_HammerRotate::OnPhysicsFrame() { Spin(*tfRotate, Speed); }

void Trap_DoubleHammerRotate::Refresh() {
  HammerTrap::Refresh();
  PlaceArm(*tfRotate_1, rotationDefault_Local_1);
  PlaceArm(*tfRotate_2, rotationDefault_Local_2);
}

void Trap_DoubleHammerRotate::OnFirstFrame() {
  TurnArm(*tfRotate_1, rotationDefault_Local_1);
  TurnArm(*tfRotate_2, rotationDefault_Local_2);
}

void Trap_DoubleHammerRotate::OnPhysicsFrame() {
  Spin(*tfRotate_1, Speed);
  Spin(*tfRotate_2, Speed);
}

void Trap_2_HammerShook::Refresh() {
  HammerTrap::Refresh();
  PlaceArm(*tfRotate, rotationDefault_Local);
}

void Trap_2_HammerShook::OnFirstFrame() { TurnArm(*tfRotate, rotationDefault_Local); }

void Trap_2_HammerShook::OnPhysicsFrame() {
  currentRotation += (isRight ? Speed : -Speed) * Time::Delta();
  // Stops at the limit before turning back. With a limit of 60, a step from 59 to 61.4 is cut to
  // 60, and the next one goes down, so overshoot never builds up.
  if (isRight ? currentRotation > maxAngle : currentRotation < minAngle) {
    currentRotation = isRight ? maxAngle : minAngle;
    isRight = !isRight;
  }
  tfRotate->SetLocalEulerAngles({0, 0, currentRotation});
}

}  // namespace Ostrel
