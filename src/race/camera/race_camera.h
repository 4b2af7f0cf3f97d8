#pragma once

#include "engine/render/orbit_rig.h"
#include "engine/spline/spline_path.h"
#include "framework/effects/free_look_camera_shake.h"
#include "framework/effects/radial_blur.h"

namespace Ostrel {

class CarBase;

// Directs the rig behind the player's car. The rig faces the way the road goes a little ahead, not
// the way the car points; the throttle widens and blurs the view, and nitro more so.
class RaceCamera : public Component {
 public:
  // Starts on the car, for a new race.
  void Init(CarBase& player, SplinePath& road);
  // Off, it leaves the picture to the finish camera.
  void SetRigActive(bool value) { cameraMovement->GetObject().SetActive(value); }

  // From the end of the frame the camera follows the car again, or with no target stays where it
  // is. For a second it follows rigidly, so that it arrives without a swing.
  void DisableCameraMovement(const Object* target);
  // After the car has been moved.
  void ForceUpdateCamera();
  void ShakeCamera(float intensity, float time) {
    freeLookCameraShake->ShakeCamera(intensity, time);
  }

  // Both once a physics step.
  void SetCameraSpeed(float fingerDownValue);
  void SetBlurSpeed(float fingerDownValue, bool isNitro);

  void OnFrame() override;

  Ref<OrbitRig> cameraMovement;
  Ref<Framework::FreeLookCameraShake> freeLookCameraShake;
  // What the rig follows.
  Ref<Object> cameraTarget;
  // Runs ahead of the car, and turns `cameraLookAtTarget` along the road there.
  Ref<SplineProjector> cameraLookAt;
  Ref<Object> cameraLookAtTarget;
  Ref<Framework::RadialBlur> radialBlur;
  Ref<Framework::NitroRadialBlur> nitroRadialBlur;

  float m_PitchDamping = 0.2f;
  float m_YawDamping = 0.8f;
  float m_RollDamping = 0.2f;
  float cameraForwardDistance = 5;
  float smoothChangeBlurValue = 5;
  float maxBlurSpeed = 0.15f;
  float nitroBlurSpeed = 0.25f;
  float nitroIntensityMax = 0.06f;
  // The height and the radius of the rig's orbit.
  Vec2 middleRigDefault{7.8f, 16.4f};
  Vec2 middleRigNitro{6, 17.5f};

 private:
  Orbit& MiddleRigOrbit() const { return cameraMovement->orbits[OrbitRig::kMiddle]; }
  void LookAhead();
  void FollowCar();
  void SetDamping(float pitch, float yaw, float roll);
  Routine Retarget(bool follows);
  Routine FollowAtEndOfFrame();

  Ref<CarBase> carPlayer;
  // From 0 to 1 in a second of nitro, and back in a second without.
  float nitroIntensity = 0;
};

// Makes the race's camera with its rig and filters, at the top of the scene.
RaceCamera& BuildRaceCamera();

}  // namespace Ostrel
