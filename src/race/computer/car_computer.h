#pragma once

#include "race/car/car_base.h"

namespace Ostrel {

// An opponent. Its throttle eases toward a maximum, and its CarAutoController steers.
class CarComputer : public CarBase {
 public:
  // It wears the model of car `carId`.
  void Init(int carId, GamePlay& race, ApplyTarget& roadFrame,
            std::shared_ptr<RankInfo> rank) override;
  void ChangeCarState(CarState state) override;

  float GetInputHorizontal() const override { return inputHorizontal; }
  void SetInputHorizontal(float value) override { inputHorizontal = value; }
  // Every call eases the throttle one step further.
  float GetInputFingerDownValue() override;
  void SetFingerDownValue(float value) override { fingerDownValue = value; }
  bool GetInputIsFingerDown() const override { return isFingerDown; }
  void SetIsFingerDown(bool value) override { isFingerDown = value; }
  void SetMaxFingerDownValue(float value) override { maxFingerDown = value; }
  void SpeedUp_SameSpeedAsNitroIgnoreAcceleration() override;
  void SlowDown_UseAcceleration() override { SetSlowDown(true); }

  Object& CameraTarget() const override { return GetObject(); }
  bool IsVisible() const override { return body && body->IsVisible(); }
  bool IsPlayer() const override { return false; }

  // How fast the throttle eases: from the grid, and from its first revival or teleport on.
  float fingerDownValueMultiplyStart = 0.2f;
  float fingerDownValueMultiplyAfterRevival = 1;
  float minFingerDown = 0;

 private:
  void OnNitroDone() override;
  void OnSlowDownDone() override;
  void OnRevivalSuccess() override;

  float inputHorizontal = 0;
  bool isFingerDown = false;
  float fingerDownValue = 0;
  float fingerDownValueMultiply = 0.2f;
  float maxFingerDown = 1;
  Ref<MeshRenderer> body;
};

}  // namespace Ostrel
