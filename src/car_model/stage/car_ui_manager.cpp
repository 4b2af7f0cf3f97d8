/*
 * Runs the garage's stage: it shows and hides the car, spins or aims the turntable, moves the
 * camera and plays part changes. A change keeps two callbacks in members, and the animators'
 * events run them, first the swap and then the completion. Show, Hide and a new Change first
 * settle a change still under way, so its callbacks aren't lost.
 */
#include "car_model/stage/car_ui_manager.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "framework/effects/animator_event.h"
#include "car_model/stage/car_object_spawner.h"

namespace Ostrel {

void CarUIManager::OnFirstFrame() {
  UpdateCamera();
  animatorEvent->OnEventInt.AddListener({*this, &CarUIManager::OnEventInt});
  animatorEvent_Wheel->OnEventInt.AddListener({*this, &CarUIManager::OnEventInt});
  Hide();
}

// Scales the viewpoints in place, so it must run just once; a second call would scale them again.
void CarUIManager::UpdateCamera() {
  const Vec2 screen = World::ScreenSize();
  // A 1080x2400 screen gives 2.22, and so a distance of 2.22 / 1.85 = 1.2; 1080x1920 gives 0.96,
  // which is raised to 1.
  const float tallness = screen.y / screen.x;
  const bool isWide = tallness < 1.5f;
  camera->fieldOfView = isWide ? 40 : 30;

  // The viewpoints are placed for 9:16. The wider lens would leave the car small, and a taller
  // screen would cut off its ends.
  const float distance = isWide ? 0.8f : std::clamp(tallness / 1.85f, 1.0f, 1.3f);
  for (const Ref<Object>& viewpoint :
       {posDefault, posWheel, posRear, posFront, posPaint, posLight}) {
    viewpoint->SetLocalPosition(viewpoint->LocalPosition() * distance);
  }
  camera->GetObject().SetPosition(posDefault->Position());
}

void CarUIManager::OnFrame() {
  if (carUIType != CarUIType::Storage) return;
  y += speedY * Time::Delta();
  if (y >= 360) y = 0;
  tfRotate->SetLocalEulerAngles({0, y, 0});
}

void CarUIManager::Show(CarUIType type, int carID, SelectCarChangeInfo info,
                        const CarMaterialPrefs* preview, Action<> onComplete) {
  // Has to precede Init, which may start a change of its own that this would end at once.
  CutChangeShort();
  carUIType = type;
  // Change completes without animation while its animator is inactive, so the stage is switched on
  // before Init.
  carObjectSpawner->GetObject().SetActive(true);
  carObjectSpawner->Init(carID, info, preview, onComplete);
  if (type != CarUIType::Storage) return;
  turning.Kill();
  // The spin takes over from the angle where the stopped turn left the car, so it doesn't jump.
  y = tfRotate->LocalEulerAngles().y;
  MoveCamera(*posDefault);
}

void CarUIManager::Hide() {
  CutChangeShort();
  carObjectSpawner->GetObject().SetActive(false);
}

void CarUIManager::Follow(MaterialType kind) {
  // The turntable's angle and the viewpoint, by kind.
  const std::array<std::pair<float, Ref<Object>>, 5> views{
      {{240, posWheel}, {220, posFront}, {20, posRear}, {240, posPaint}, {230, posLight}}};
  // The kind's value is the index, so the views must stay in MaterialType's order.
  const auto& [angle, viewpoint] = views.at(static_cast<std::size_t>(kind));
  DORotationY(angle);
  MoveCamera(*viewpoint);
}

void CarUIManager::DORotationY(float degrees) {
  turning.Kill();
  turning = Tweens::RotateLocal(*tfRotate, Euler(0, degrees, 0), durationRotateCar);
}

void CarUIManager::MoveCamera(const Object& viewpoint) {
  cameraMove.Kill();
  cameraTurn.Kill();
  cameraMove = Tweens::Move(camera->GetObject(), viewpoint.Position(), durationMoveCam);
  cameraTurn = Tweens::Rotate(camera->GetObject(), viewpoint.Rotation(), durationMoveCam);
}

void CarUIManager::Change(MaterialType kind, Action<> start, Action<> changed) {
  // Runs the callbacks of the previous change, so the new ones may be stored only after it.
  CutChangeShort();
  onStartChange = start;
  onChanged = changed;
  // An inactive animator would send no events, so the part is swapped and the caller told right
  // away.
  if (!animator->IsActive()) return CompleteChange();
  if (kind == MaterialType::Wheel) {
    animator_Wheel->Play(WheelChange_CarGarage);
  } else {
    animator->Play(kind == MaterialType::Front ? FrontChange_CarGarage : RearChange_CarGarage);
  }
}

void CarUIManager::Shake_Wheel() { animator->Play(smallShake_CarGarage); }

void CarUIManager::OnEventInt(int data) {
  // The member is emptied before the call, so the swap isn't repeated on completion, and a
  // callback may start another change.
  if (data == kSwapEvent) std::exchange(onStartChange, {})();
  if (data != kFittedEvent) return;
  Shake_Wheel();
  CompleteChange();
}

void CarUIManager::CompleteChange() {
  // A change cut short before its swap event still swaps the part here, before the caller hears
  // that it is done.
  std::exchange(onStartChange, {})();
  std::exchange(onChanged, {})();
}

// The garage blocks input until a change completes, so one that is interrupted still has to.
void CarUIManager::CutChangeShort() {
  // The rest pose puts back a part that was caught halfway off the car.
  animator->Play(Rest_CarGarage);
  animator_Wheel->Play(Rest_CarGarage);
  CompleteChange();
}

}  // namespace Ostrel
