/*
 * Builds the garage's stage in code: the room, the camera with its viewpoints, the turntable with
 * the display car, and the animations of a part change. BuildStage creates the objects and stores
 * them in the CarUIManager, which drives them from then on. The animations are functions of time
 * that pose the holders of the parts, and their events tell the manager when to swap a part and
 * when the change is over.
 */
#include "engine/scene/templates.h"
#include "framework/effects/animator_event.h"
#include "data/data_manager.h"
#include "car_model/car_layers.h"
#include "car_model/car_player_skin_setup.h"
#include "car_model/stage/car_object_spawner.h"
#include "car_model/stage/car_ui_manager.h"
#include "car_model/stage/showroom.h"

namespace Ostrel {
namespace {

constexpr Vec3 kStagePosition{0, -2000, 0};
// Away peaks at half of this, 0.35 seconds. At 0.175 seconds it gives SmoothStep(1 - |0.5 - 1|) =
// 0.5.
constexpr float kChangeSeconds = 0.7f;
constexpr float kShakeSeconds = 0.35f;

// A place `distance` from `target` and `pitch` degrees above it. It looks a little below the
// target, which lifts the car clear of the garage's lists.
Object& AddViewpoint(Object& stage, const char* name, Vec3 target, float distance, float pitch) {
  constexpr float kLookBelow = 3.6f;
  Object& viewpoint = stage.AddChild(name);
  // For posDefault, 24.5 away at 13 degrees, this is about 5.5 above the target and 23.9 behind
  // it.
  viewpoint.SetLocalPosition(target + Euler(pitch, 0, 0) * kBack * distance);
  viewpoint.SetLocalEulerAngles({pitch + kLookBelow, 0, 0});
  return viewpoint;
}

void AddCamera(Object& stage, Object& set, CarUIManager& manager) {
  // The viewpoints are children of the stage, so the manager's scaling of their local positions
  // moves them to or from the stage's origin.
  manager.posDefault = AddViewpoint(stage, "posDefault", {0, 0.85f, 0}, 24.5f, 13);
  manager.posWheel = AddViewpoint(stage, "posWheel", {-0.1f, 0.7f, 0}, 23, 7);
  manager.posRear = AddViewpoint(stage, "posRear", {-0.1f, 1.15f, -1}, 21, 12);
  manager.posFront = AddViewpoint(stage, "posFront", {-0.25f, 0.7f, -1}, 21, 10);
  manager.posPaint = AddViewpoint(stage, "posPaint", {0, 1, 0}, 25, 15);
  manager.posLight = AddViewpoint(stage, "posLight", {0, 0.9f, 0}, 27, 22);

  Object& eye = set.AddChild("Camera");
  eye.SetPose(manager.posDefault->Position(), manager.posDefault->Rotation());
  Camera& camera = eye.Add<Camera>();
  camera.depth = 10;
  camera.layers = MaskOf(Layer::Showroom);
  // The viewpoints are 21 to 27 units from their targets, and the manager scales that by 0.8 to
  // 1.3. The car is thus roughly 17 to 35 units away, well inside the clip range.
  camera.nearClip = 4;
  camera.farClip = 80;
  LightAsShowroom(camera, set);
  manager.camera = camera;
}

// How far the part is off the car: the old one leaves in the first half, the new one arrives in
// the second.
float Away(float seconds) { return SmoothStep(1 - std::abs(2 * seconds / kChangeSeconds - 1)); }

// Draws a part off along `way` while it shrinks to nothing about `centre`.
void PullOff(Object& holder, Vec3 centre, Vec3 way, float away) {
  // The cube holds the size back until the part is well off: 0.875 at half way, then 0 at the end.
  const float size = 1 - away * away * away;
  holder.SetLocalScale(size);
  // Scaling works about the holder's origin, so the first term moves `centre` back to where it
  // was. At size 0.875 a centre at 2.3 would slip to 2.0125, and 2.3 * 0.125 = 0.2875 makes up for
  // it.
  holder.SetLocalPosition(centre * (1 - size) + way * away);
}

void PoseBody(const CarPlayerSkinSetup& skin, float frontAway, float rearAway, float dip) {
  // Both holders and the tilt are set on each call, so a state leaves nothing behind from the one
  // played before it.
  PullOff(*skin.skinSetup->frontParent, {0, 0.35f, 2.3f}, {0, 0.1f, 1.2f}, frontAway);
  PullOff(*skin.skinSetup->rearParent, {0, 1.6f, -2.2f}, {0, 0.9f, -0.3f}, rearAway);
  skin.parent->SetLocalEulerAngles({dip, 0, dip * 0.6f});
}

void PoseWheels(const CarPlayerSkinSetup& skin, float away) {
  const auto wheels = skin.carWheelSetup->All();
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    // Wheels and holders are paired by index, so All() has to list them in the order of
    // wheelParent.
    Object& holder = *skin.skinSetup->wheelParent[i];
    // Slides the wheel out along the holder's own right, up to 1.3 units. The position is
    // overwritten, so a holder's resting place must be its parent's origin.
    holder.SetLocalPosition(holder.LocalRotation() * kRight * (away * 1.3f));
    wheels[i]->SetLocalEulerAngles({0, -90, away * 200});
    wheels[i]->SetLocalScale({1 - away * away * away, 1 - away * away * away, 1});
  }
}

AnimationState ChangeState(std::string_view name, Action<float> pose) {
  // The swap falls at 0.35 seconds, when the part has shrunk to nothing, so the exchange can't be
  // seen.
  return {.name = std::string(name),
          .duration = kChangeSeconds,
          .pose = pose,
          .events = {{kChangeSeconds / 2, CarUIManager::kSwapEvent},
                     {kChangeSeconds, CarUIManager::kFittedEvent}}};
}

void AddBodyAnimator(CarPlayerSkinSetup& skin, CarUIManager& manager) {
  Animator& animator = skin.parent->Add<Animator>();
  animator.AddState({.name = std::string(CarUIManager::Rest_CarGarage),
                     .pose = {skin, [&skin](float) { PoseBody(skin, 0, 0, 0); }}});
  animator.AddState(ChangeState(CarUIManager::FrontChange_CarGarage,
                                {skin, [&skin](float time) { PoseBody(skin, Away(time), 0, 0); }}));
  animator.AddState(ChangeState(CarUIManager::RearChange_CarGarage,
                                {skin, [&skin](float time) { PoseBody(skin, 0, Away(time), 0); }}));
  const auto shake = [&skin](float time) {
    const float t = time / kShakeSeconds;
    // Two full swings that fade out and end level. The first peak, at t = 1/8, is 1.6 * 0.875 =
    // 1.4 degrees.
    PoseBody(skin, 0, 0, 1.6f * std::sin(t * 4 * kPi) * (1 - t));
  };
  animator.AddState({.name = std::string(CarUIManager::smallShake_CarGarage),
                     .duration = kShakeSeconds,
                     .pose = {skin, shake}});
  manager.animator = animator;
  manager.animatorEvent = skin.parent->Add<Framework::AnimatorEvent>();
}

void AddWheelAnimator(CarPlayerSkinSetup& skin, CarUIManager& manager) {
  Object& wheels = skin.carWheelSetup->GetObject();
  // Separate from the body's animator, which plays the small shake when a wheel change ends.
  Animator& animator = wheels.Add<Animator>();
  animator.AddState({.name = std::string(CarUIManager::Rest_CarGarage),
                     .pose = {skin, [&skin](float) { PoseWheels(skin, 0); }}});
  animator.AddState(ChangeState(CarUIManager::WheelChange_CarGarage,
                                {skin, [&skin](float time) { PoseWheels(skin, Away(time)); }}));
  manager.animator_Wheel = animator;
  manager.animatorEvent_Wheel = wheels.Add<Framework::AnimatorEvent>();
}

void AddDisplayCar(Object& turntable, CarObjectSpawner& spawner) {
  // The drop is measured along a Z that points up, in thousands of units; the chassis undoes both.
  constexpr float kDropScale = 1000;
  Object& hoist = turntable.AddChild("Hoist");
  hoist.SetLocalEulerAngles({-90, 0, 0});
  hoist.SetLocalScale(kDropScale);
  spawner.car = hoist.AddChild("Car");
  Object& chassis = spawner.car->AddChild("Chassis");
  chassis.SetLocalEulerAngles({90, 0, 0});
  chassis.SetLocalScale(1 / kDropScale);

  CarPlayerSkinSetup& skin = BuildCarSkin(chassis, chassis);
  skin.detail = Detail::Showroom;
  // On the turntable the ground effects turn with the car but stay down when it is lifted for a
  // drop.
  skin.groundEffects->SetParent(&turntable);
  for (const auto& holder :
       {skin.bodyColliderDefault, skin.bodyTrapColliderDefault, skin.smoothColliderDefault}) {
    holder->SetActive(false);
  }
  spawner.carPlayerSkinSetup = skin;
  spawner.body = skin.parent;
}

void BuildStage(Object& stage) {
  stage.layer = Layer::Showroom;
  stage.SetLocalPosition(kStagePosition);
  CarUIManager& manager = stage.Add<CarUIManager>();

  // The room and the camera come and go with the car.
  Object& set = stage.AddChild("Set");
  // The set starts switched off, while the manager sits on the stage above it and so stays active
  // when the car is hidden.
  set.SetActive(false);
  manager.carObjectSpawner = set.Add<CarObjectSpawner>();
  AddShowroom(set);
  AddCamera(stage, set, manager);
  manager.tfRotate = set.AddChild("Turntable");
  AddTurntableDisc(*manager.tfRotate);
  AddDisplayCar(*manager.tfRotate, *manager.carObjectSpawner);
  // The garage opens on the chosen car, whose body takes longer to build than a frame lasts.
  BuildCarModelAhead(Progress().GameCarPrefs.carSelectedID, Detail::Showroom);
  // The animators need the skin setup that AddDisplayCar stored in the spawner, so they come after
  // it.
  AddBodyAnimator(*manager.carObjectSpawner->carPlayerSkinSetup, manager);
  AddWheelAnimator(*manager.carObjectSpawner->carPlayerSkinSetup, manager);
}

}  // namespace

CarUIManager& BuildGarageStage() {
  // Require relies on BuildStage adding the manager to the stage's root object.
  return Templates::Instantiate("GarageStage", BuildStage).Require<CarUIManager>();
}

}  // namespace Ostrel
