#pragma once

#include <memory>
#include <string>

#include "engine/core/curve.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/spline/spline_path.h"
#include "engine/tween/tween.h"
#include "framework/timers/time_slow_update.h"
#include "data/rank_info.h"
#include "car_model/car_player_skin_setup.h"
#include "race/car/apply_target.h"
#include "race/car/car_revival.h"

namespace Ostrel {

class ApplyGravity;
class BoundChecker;
class CarAudio;
class CarAutoController;
class CarInfo;
class CarRank;
class CarStatus;
class GamePlay;
class ParticleSystem;
class WallSensor;

// A race car. It keeps no momentum while racing: every step its velocity is built anew from a push
// along its road frame and the road's gravity, so its top speed is speed x forceMovement x step^2.
// CarPlayer and CarComputer supply the throttle and the steering. One car serves every race.
//
// The code is in car_base.cpp (states), _driving, _boosters (with contacts and the finish) and
// _revival. The values the game races with are in race/tuning.cpp.
class CarBase : public Component, public CarEffectsOwner {
 public:
  enum class CarState { Start, Moving, MoveToEndPoint, Stop, TrapCollision };
  enum class BoundState { None, RightBound, LeftBound };

  // Readies the car, where it now stands, for a new race.
  virtual void Init(int carId, GamePlay& race, ApplyTarget& roadFrame,
                    std::shared_ptr<RankInfo> rank);
  virtual void InitCarRank(CarRank& /*widget*/) {}
  void OnStart();
  // An inactive car stands still and does nothing in its frames and steps.
  void Active(bool value);
  void SetCarInfo(std::shared_ptr<RankInfo> rank);

  // A car that has finished never goes back to Moving.
  virtual void ChangeCarState(CarState state);
  void ChangeBoundState(BoundState state) { boundState = state; }
  bool IsCarState(CarState state) const { return carState == state; }
  bool IsPlaying() const { return carState == CarState::Moving; }
  bool HasFinished() const {
    return carState == CarState::MoveToEndPoint || carState == CarState::Stop;
  }
  virtual void ChangeRank(int rank) { rankInfo->rank = rank; }
  // How far it is ahead of the other, as a fraction of the track.
  double DistanceToCar(const CarBase& other) const { return roadPercent - other.roadPercent; }
  void RotateApplyTarget(const Quat& rotation);
  int MaxSpeed() const { return isNitro ? maxSpeedNitro : maxSpeed; }
  void SetMaxSpeed(int value) { maxSpeed = value; }

  // Controls: steering from -1 to 1, throttle from 0 to 1.
  virtual float GetInputHorizontal() const = 0;
  virtual void SetInputHorizontal(float value) = 0;
  virtual float GetInputFingerDownValue() = 0;
  virtual void SetFingerDownValue(float value) = 0;
  virtual bool GetInputIsFingerDown() const = 0;
  virtual void SetIsFingerDown(bool value) = 0;
  float GetTeeringInput() const { return GetInputHorizontal(); }
  // For the rubber band; the player's car ignores them.
  virtual void SetMaxFingerDownValue(float /*value*/) {}
  virtual void SpeedUp_SameSpeedAsNitroIgnoreAcceleration() {}
  virtual void SlowDown_UseAcceleration() {}

  virtual Object& CameraTarget() const = 0;
  virtual bool IsVisible() const = 0;
  virtual bool IsPlayer() const = 0;

  // Boosters
  virtual void SetNitro(bool value);
  // After 3 s of real time, or with `isMaxTime` false after 1 to 3.
  void DelaySetStartNitro(bool isMaxTime);
  void SetSlowDown(bool value);
  // A `time` of 0 stands for `timeActiveShield`.
  virtual void SetShield(bool value, float time);
  void SetupNitroEffectObject(Object& effect) override;
  void SetupSmokeEffectObject(Object& effect) override;
  void SpawnHitToWall(Vec3 position);

  // Death and revival
  void TakeDamage() { OnHitByTrap(); }
  // Puts the car back on the road after `time`, unless that is already under way.
  void OnDiedDelayRevival(float time);
  bool IsReviving() const { return revival.IsRunning(); }
  // Moves the car there at once; it is Moving again, and shielded, from the end of the frame.
  void RefreshPosition(const RevivalPos& pose);

  void OnCreate() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnPhysicsFrame() override;
  void OnFrame() override;
  void OnContactStarted(const Collision& collision) override;
  void OnZoneEntered(Collider& zone) override;

  // Its parts, set by the template.
  Ref<CarInfo> carInfo;
  Ref<BoundChecker> boundChecker;
  Ref<WallSensor> wallSensor;
  Ref<CarWheelSetup> carWheelSetup;
  Ref<Object> bodyTrapCollider;
  // What is drawn: `tfBody` yaws and flickers, under the pivot `tfBodyRotate`.
  Ref<Object> tfBody, tfBodyRotate;
  Ref<Object> objShield;
  Ref<ParticleSystem> fireEffect;
  std::string hitToWallTemplate;

  // Found on its own object.
  Ref<RigidBody> rb;
  Ref<SplineProjector> roadProjector;
  Ref<ApplyGravity> applyGravity;
  Ref<CarStatus> carStatus;
  Ref<CarAudio> carAudio;
  Ref<CarRevival> carRevival;
  Ref<CarPlayerSkinSetup> carPlayerSkinSetup;
  // Empty on the player's car.
  Ref<CarAutoController> carAutoController;

  // How it drives. Rates are per second.
  float speed = 15;
  float forceMovement = 12000;
  float forceGravity = 50;
  float speedRemoveVelocity = 30;
  float forceGravityTrapCollision = 100;
  float speedRemoveVelocityTrapCollision = 0.2f;
  // The sideways push at full lock, as a share of the push ahead.
  float distanceTeeringDelta = 1;
  float smoothHorizontalSpeed = 4;
  float smoothRotation = 5;
  float smoothBodyRotation = 15;
  float wheelRotateSpeed = 300;
  float rotateBodyYDefault = 0;
  // How far the car drifts on while its body straightens, by the degrees of yaw that are left.
  Curve animationCurveMoveHorizontal;
  float speedTeeringBack = 7;
  float speedTeeringBack2 = 40;
  float nitroMultiply = 1.2f;
  float timeActiveNitro = 5;
  float slowDownMultiply = 0.8f;
  float timeActiveSlowDown = 5;
  float timeActiveShield = 5;
  float timeMoveToEnd = 3;
  float distanceMoveToEnd = 200;
  int maxImpulseForce = 800;
  bool autoMove = false;

  // This race.
  int id = 0;
  Ref<GamePlay> gamePlay;
  Ref<ApplyTarget> applyTarget;
  std::shared_ptr<RankInfo> rankInfo;
  CarState carState = CarState::Start;
  BoundState boundState = BoundState::None;
  // From 0 at the start of the road to 1 at its end.
  double roadPercent = 0;
  // Deaths since it last passed a safe pose.
  int diedInShortRoad = 0;
  bool isNitro = false;
  bool isSlowDown = false;
  bool isShield = false;
  // Only shown on the HUD: every car is equally fast.
  int maxSpeed = 250;
  int maxSpeedNitro = 250;

 protected:
  virtual void End() {}
  virtual void OnNitroDone() { SetNitro(false); }
  virtual void OnSlowDownDone() { isSlowDown = false; }
  virtual void OnShieldDone() { SetShield(false, 0); }
  virtual void OnHitByTrap();
  virtual void CollisionToTrap() { SetNitro(false); }
  // Wrecked or lost, and about to wait for its revival.
  virtual void OnDied() {}
  virtual void OnRevivalSuccess();
  virtual void OnFlyToGround() {}
  virtual void OnShakeByCollision() {}

  bool active = false;
  TimeSlowUpdate slowUpdateTimeActiveNitro;
  TimeSlowUpdate slowUpdateTimeActiveSlowDown;
  TimeSlowUpdate slowUpdateTimeActiveShield;

 private:
  enum class RotateBodyType { None, Right, Left };

  static constexpr float kSteeringDeadZone = 0.05f;

  void ResetBoosters();
  void ResetMotion();
  void CarStart();
  void TrapCollision();
  void CarStop();
  void DampMotion();
  void SpinWheels();
  void ShowSmoke(bool value);

  void CarMoving();
  void EaseSteering();
  float ApplyNitro(float throttle);
  void SenseWalls();
  void Steer(float throttle);
  void Push(float throttle);
  void Rotation();
  void RotateLocalBodyY(RotateBodyType type, float steering, float throttle);
  void OnTeeringBack(float switchValue, float throttle, float rate);
  void LevelBodyPivot();
  void CalCulateRoadPercent() { roadPercent = roadProjector->Fraction(); }

  void BounceOffCar(const Collision& collision);
  void OnWallSensor();
  void CrossFinish();
  void CarMoveToEndPoint();
  void OnMoveToEndComplete() { ChangeCarState(CarState::Stop); }

  Routine Revive(float time, RevivalPos pose);
  Routine DriveOn(RevivalPos pose);
  void HoldAt(const RevivalPos& pose);
  void SetCarFlicker();
  Routine DelayCarFlicker();

  // These two belong to the fitted model.
  Ref<Object> objNitroEffect, smokeEffect;
  Tween startNitro;
  RoutineHandle revival;
  TimeSlowUpdate timeSlowUpdateMoveToEnd;

  float smoothHorizontalValue = 0;
  float nitroValue = 0;
  // The sideways push of this step.
  Vec3 input = kZero;
  // What is left of the last knock from another car.
  Vec3 impactForce = kZero;
  float rotateBodyY = 0;
  RotateBodyType rotateBodyType_Old = RotateBodyType::None;
  Vec3 endPosition = kZero;
  float speedMoveToEndValue = 0;
  float timeAcceptSlowDownAfterEnd = 0;
};

}  // namespace Ostrel
