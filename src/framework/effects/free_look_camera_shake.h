#pragma once

#include "engine/render/orbit_rig.h"

namespace Ostrel::Framework {

// Shakes an orbit rig at full strength for a span of game time, then stops at once.
class FreeLookCameraShake : public Component {
 public:
  Ref<OrbitRig> freeLookCamera;

  // Replaces a shake that is still running.
  void ShakeCamera(float intensity, float time);

  void OnCreate() override;
  void OnFrame() override;

 private:
  CameraNoise& MiddleRigNoise() const { return freeLookCamera->orbits[OrbitRig::kMiddle].noise; }

  float shakeTimer = 0;
};

}  // namespace Ostrel::Framework
