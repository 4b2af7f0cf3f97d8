#include "framework/effects/free_look_camera_shake.h"

namespace Ostrel::Framework {

void FreeLookCameraShake::ShakeCamera(float intensity, float time) {
  // A shake of no length has no timer to end it.
  MiddleRigNoise().amplitudeGain = time > 0 ? intensity : 0;
  shakeTimer = time;
}

void FreeLookCameraShake::OnCreate() { MiddleRigNoise().amplitudeGain = 0; }

void FreeLookCameraShake::OnFrame() {
  if (shakeTimer <= 0) return;
  shakeTimer -= Time::Delta();
  if (shakeTimer <= 0) MiddleRigNoise().amplitudeGain = 0;
}

}  // namespace Ostrel::Framework
