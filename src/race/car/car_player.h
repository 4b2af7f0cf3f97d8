#pragma once

#include "race/car/car_base.h"
#include "race/car/player_input.h"

namespace Ostrel {

// The player's car: driven by touch, it feeds the HUD and the camera, and its finish ends the race.
class CarPlayer : public CarBase {
 public:
  void Init(int carId, GamePlay& race, ApplyTarget& roadFrame,
            std::shared_ptr<RankInfo> rank) override;
  void InitCarRank(CarRank& widget) override;
  void ChangeRank(int rank) override;
  // The figure on the HUD for the selected car, with its parts, upgrades and star bonuses.
  static int GetMaxSpeed();
  void RefreshMaxSpeed();

  float GetInputHorizontal() const override { return playerInput->inputHorizontal; }
  void SetInputHorizontal(float value) override { playerInput->inputHorizontal = value; }
  float GetInputFingerDownValue() override { return playerInput->fingerDownValue; }
  void SetFingerDownValue(float value) override { playerInput->fingerDownValue = value; }
  bool GetInputIsFingerDown() const override { return playerInput->isFingerDown; }
  void SetIsFingerDown(bool value) override { playerInput->isFingerDown = value; }

  Object& CameraTarget() const override { return *cameraTarget; }
  bool IsVisible() const override { return true; }
  bool IsPlayer() const override { return true; }
  bool FollowsGarage() const override { return true; }

  void SetNitro(bool value) override;
  void SetShield(bool value, float time) override;

  void OnPhysicsFrame() override;
  void OnFrame() override;
  void OnZoneEntered(Collider& zone) override;

  Ref<PlayerInput> playerInput;
  Ref<Object> cameraTarget;
  Ref<ParticleSystem> wind;
  float fingerDownValueMultiplyStart = 0.25f;

 private:
  void End() override;
  void OnHitByTrap() override;
  void CollisionToTrap() override;
  void OnDied() override;
  void OnRevivalSuccess() override;
  void OnFlyToGround() override;
  void OnShakeByCollision() override;

  Routine FeelLanding();
  void ShakeWhileRanked(float intensity, float time);

  Ref<CarRank> carRank;
};

}  // namespace Ostrel
