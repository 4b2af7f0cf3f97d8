#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "car_model/skin_setup.h"

namespace Ostrel {

class Animator;
class Camera;
class CarObjectSpawner;
namespace Framework {
class AnimatorEvent;
}

// The garage's 3D stage. While it is shown its camera fills the screen behind the interface, with
// the car about a third of the way down.
class CarUIManager : public Component {
 public:
  // The turntable spins while cars are browsed, and stands still while a part is fitted.
  enum class CarUIType { Storage, Setup };

  static constexpr std::string_view Rest_CarGarage = "Rest_CarGarage";
  static constexpr std::string_view RearChange_CarGarage = "RearChange_CarGarage";
  static constexpr std::string_view FrontChange_CarGarage = "FrontChange_CarGarage";
  static constexpr std::string_view WheelChange_CarGarage = "WheelChange_CarGarage";
  static constexpr std::string_view smallShake_CarGarage = "smallShake_CarGarage";
  // The events of a change's animation: the old part is out of sight, and the new one is on.
  static constexpr int kSwapEvent = 0;
  static constexpr int kFittedEvent = 2;

  static inline Ref<CarUIManager> Instance;

  // `onComplete` runs exactly once, also if the change is cut short by Hide or another Show.
  void Show(CarUIType type, int carID, SelectCarChangeInfo info,
            const CarMaterialPrefs* preview = nullptr, Action<> onComplete = {});
  void Hide();

  // Turns the car and moves the camera to show off a kind of part.
  void Follow(MaterialType kind);
  void FollowWheel() { Follow(MaterialType::Wheel); }
  void FollowRear() { Follow(MaterialType::Rear); }
  void FollowFront() { Follow(MaterialType::Front); }
  void FollowPaint() { Follow(MaterialType::Paint); }
  void FollowLight() { Follow(MaterialType::Light); }
  void DORotationY(float degrees);

  // Plays the change of a wheel, a front or a rear. `start` has to swap the part.
  void Change(MaterialType kind, Action<> start, Action<> changed);
  void Change_Wheel(Action<> start, Action<> changed) {
    Change(MaterialType::Wheel, start, changed);
  }
  void Change_Front(Action<> start, Action<> changed) {
    Change(MaterialType::Front, start, changed);
  }
  void Change_Rear(Action<> start, Action<> changed) { Change(MaterialType::Rear, start, changed); }
  void Shake_Wheel();
  void OnEventInt(int data);

  Ref<CarObjectSpawner> carObjectSpawner;
  Ref<Camera> camera;
  Ref<Object> tfRotate;
  Ref<Object> posDefault, posWheel, posRear, posFront, posPaint, posLight;
  Ref<Animator> animator, animator_Wheel;
  Ref<Framework::AnimatorEvent> animatorEvent, animatorEvent_Wheel;
  CarUIType carUIType = CarUIType::Storage;
  // In degrees a second.
  float speedY = 20;
  float durationMoveCam = 0.5f;
  float durationRotateCar = 0.5f;

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;

  void UpdateCamera();
  void MoveCamera(const Object& viewpoint);
  void CompleteChange();
  void CutChangeShort();

  float y = 0;
  Action<> onStartChange, onChanged;
  Tween turning, cameraMove, cameraTurn;
};

// Adds the stage to the current scene, well away from any track. It starts hidden.
CarUIManager& BuildGarageStage();

}  // namespace Ostrel
