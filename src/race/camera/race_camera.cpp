/*
 * Steers the race view by moving helper objects that an orbit rig follows. LookAhead projects a
 * point ahead of the car onto the road, and FollowCar gives `cameraTarget` the car's position with
 * the rotation found there. The speed methods ease orbit, lens and blur by one physics step per
 * call, while retargeting finishes in a routine at the end of the frame. BuildRaceCamera makes the
 * objects, and Init must supply the car before SetCameraSpeed reads it.
 */
#include "race/camera/race_camera.h"

#include "services/camera_manager.h"
#include "race/car/car_base.h"
#include "race/layers.h"
#include "race/tuning.h"

namespace Ostrel {
namespace {

// SetCameraSpeed adds these up: 97 at rest, 110 at full throttle, and 120 with full nitro on top.
constexpr float kRestingFieldOfView = 97;
constexpr float kThrottleFieldOfView = 13;
constexpr float kNitroFieldOfView = 10;
constexpr float kRigidTime = 1;
constexpr float kFaintestBlur = 0.0001f;
// Half way up a car. A wrecked car may come to rest on the marks of the trap it hit, which lie
// within the sight margin of the road under it and would take the trap's whole frame with them.
constexpr Vec3 kSightPoint(0, 0.7f, 0);

}  // namespace

void RaceCamera::Init(CarBase& player, SplinePath& road) {
  carPlayer = player;
  SetRigActive(true);
  CameraManager::Instance()->SetActive(true);
  cameraLookAt->Bind(road, cameraLookAtTarget);
  // Goes before FollowCar, which copies the rotation that the projection leaves in
  // `cameraLookAtTarget`.
  LookAhead();
  FollowCar();
  SetCameraSpeed(0);
  DisableCameraMovement(&player.CameraTarget());
}

void RaceCamera::OnFrame() {
  if (!carPlayer) return;
  FollowCar();
  LookAhead();
}

void RaceCamera::LookAhead() {
  const ApplyTarget& frame = *carPlayer->applyTarget;
  cameraLookAt->GetObject().SetPosition(frame.GetPosition() +
                                        frame.GetForward() * cameraForwardDistance);
  cameraLookAt->Project();
}

void RaceCamera::FollowCar() {
  cameraTarget->SetPose(carPlayer->CameraTarget().Position(), cameraLookAtTarget->Rotation());
}

void RaceCamera::ForceUpdateCamera() {
  LookAhead();
  // The target waits for the end of the frame, so it also takes in moves the car makes later in
  // this one.
  StartRoutine(FollowAtEndOfFrame());
}

Routine RaceCamera::FollowAtEndOfFrame() {
  co_await EndOfFrame();
  FollowCar();
}

// Only whether `target` is null matters: the rig is given `cameraTarget` and never the object
// passed in.
void RaceCamera::DisableCameraMovement(const Object* target) {
  SetDamping(0, 0, 0);
  StartRoutine(Retarget(target != nullptr));
}

Routine RaceCamera::Retarget(bool follows) {
  co_await EndOfFrame();
  cameraMovement->follow = cameraMovement->lookAt = follows ? cameraTarget : nullptr;
  // A camera held where the car was wrecked may stand inside a trap, which would fill the picture.
  Camera& lens = *cameraMovement->camera;
  lens.KeepInSight(follows ? nullptr : &carPlayer->CameraTarget());
  lens.sightPoint = kSightPoint;
  // Snaps after the new targets are set and while the damping is still zero; the tuned damping
  // returns only once the wait below is over.
  cameraMovement->Snap();
  co_await WaitRealTime(kRigidTime);
  SetDamping(m_PitchDamping, m_YawDamping, m_RollDamping);
}

void RaceCamera::SetDamping(float pitch, float yaw, float roll) {
  OrbitDamping& damping = MiddleRigOrbit().damping;
  damping.pitch = pitch;
  damping.yaw = yaw;
  damping.roll = roll;
}

void RaceCamera::SetCameraSpeed(float fingerDownValue) {
  const bool isNitro = carPlayer->isNitro;
  // Moves by one step's time per call, so it takes a second from 0 to 1 only if called once a
  // physics step.
  nitroIntensity = MoveTowards(nitroIntensity, isNitro ? 1 : 0, Time::kStep);
  radialBlur->SetEnabled(!isNitro);
  nitroRadialBlur->SetEnabled(isNitro);
  nitroRadialBlur->intensity = nitroIntensity * nitroIntensityMax;

  // With the default orbits, an intensity of 0.5 gives a height of 6.9 and a radius of 16.95.
  const Vec2 orbit = Mix(middleRigDefault, middleRigNitro, nitroIntensity);
  MiddleRigOrbit().height = orbit.x;
  MiddleRigOrbit().radius = orbit.y;
  // The throttle overshoots for a frame at either end, which would show as a twitch of the lens.
  cameraMovement->fieldOfView = kRestingFieldOfView +
                                kThrottleFieldOfView * Clamp01(fingerDownValue) +
                                kNitroFieldOfView * nitroIntensity;
}

void RaceCamera::SetBlurSpeed(float fingerDownValue, bool isNitro) {
  const float target = isNitro ? nitroBlurSpeed : maxBlurSpeed * fingerDownValue;
  // Closes a share of the remaining gap at each call: with the default 5 and a step of 0.02 s, a
  // tenth of it.
  const float blur = Lerp(radialBlur->blurSpeed, target, smoothChangeBlurValue * Time::kStep);
  // Such easing nears 0 without reaching it, so a faint rest is cut to exactly 0.
  radialBlur->blurSpeed = blur < kFaintestBlur ? 0 : blur;
}

RaceCamera& BuildRaceCamera() {
  Object& root = Object::Create("RaceCamera");
  RaceCamera& director = root.Add<RaceCamera>();
  director.cameraTarget = root.AddChild("CameraTarget");
  director.cameraLookAtTarget = root.AddChild("CameraLookAtTarget");
  director.cameraLookAt = root.AddChild("CameraLookAt").Add<SplineProjector>();
  // LookAhead calls Project itself, right after moving this object ahead of the car.
  director.cameraLookAt->SetEnabled(false);

  Object& view = root.AddChild("MainCamera");
  Camera& camera = view.Add<Camera>();
  camera.isMain = true;
  camera.nearClip = 0.7f;
  camera.layers = ~MaskOf(Layer::Showroom);
  director.radialBlur = view.Add<Framework::RadialBlur>();
  director.radialBlur->blurSpeed = 0;
  director.nitroRadialBlur = view.Add<Framework::NitroRadialBlur>();
  root.Add<CameraManager>().objCamera = view;

  Object& rig = root.AddChild("CameraRig");
  director.cameraMovement = rig.Add<OrbitRig>();
  director.cameraMovement->camera = camera;
  director.cameraMovement->follow = director.cameraMovement->lookAt = director.cameraTarget;
  director.freeLookCameraShake = rig.Add<Framework::FreeLookCameraShake>();
  director.freeLookCameraShake->freeLookCamera = director.cameraMovement;
  Tuning::Apply(director, *director.cameraMovement);
  return director;
}

}  // namespace Ostrel
