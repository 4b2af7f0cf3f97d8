/*
 * Turns what happens to the player's car into what the player sees, hears and feels. On a physics
 * step the base class moves the car first, and the throttle read after that drives the speed
 * figure, the camera's blur and speed, and the wind. The overrides for boosters, zones, hits and
 * revival likewise let CarBase do its part and then add theirs. Camera shakes stop for good once
 * carAIManager clears isUpdateRank at the player's finish.
 */
#include "race/car/car_player.h"

#include "engine/core/random.h"
#include "engine/render/particles.h"
#include "engine/tween/tweens.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/keys.h"
#include "services/audio_manager.h"
#include "services/manager.h"
#include "screens/hud/popup_game_play.h"
#include "race/camera/race_camera.h"
#include "race/car/apply_gravity.h"
#include "race/car/car_audio.h"
#include "race/car/car_info.h"
#include "race/computer/car_ai_manager.h"
#include "race/flow/game_play.h"
#include "race/traps/trap_component_base.h"

namespace Ostrel {
namespace {

constexpr float kNitroSpeedShown = 1.2f;
constexpr float kWindyThrottle = 0.7f;
constexpr int kWreckVibration = 200;
// This level is still free of the ad: a wreck on level 5 shows none, one on level 6 does.
constexpr int kLastLevelWithoutTrapAd = 5;
constexpr float kTrapAdDelay = 0.7f;

struct Landing {
  float shake;
  int vibration;
  bool isHeard;
};
// From the softest to the hardest.
constexpr std::array<Landing, 5> kLandings{
    {{0.5f, 10, false}, {0.7f, 20, false}, {0.9f, 30, false}, {1.1f, 40, true}, {1.3f, 50, true}}};
constexpr float kLandingDelay = 0.15f;
constexpr float kLandingShakeTime = 0.1f;

// Runs from 1 at a full countdown towards 0. It divides by maxTime, so OnFrame asks for it only
// while the booster is on.
float ShareLeft(const TimeSlowUpdate& countdown) { return countdown.curTime / countdown.maxTime; }

}  // namespace

// The model comes from the selected car in the saved garage, not from `carId`, which goes to the
// base alone.
void CarPlayer::Init(int carId, GamePlay& race, ApplyTarget& roadFrame,
                     std::shared_ptr<RankInfo> rank) {
  CarBase::Init(carId, race, roadFrame, std::move(rank));
  playerInput->fingerDownValueMultiply = fingerDownValueMultiplyStart;
  playerInput->SetEnable(true);
  wind->GetObject().SetActive(true);
  carPlayerSkinSetup->Setup(Progress().GameCarPrefs.carSelectedID,
                            {.isSelectCar = true, .materialType = MaterialType::Paint});
  RefreshMaxSpeed();
}

// Works out the nitro figure from maxSpeed after SetMaxSpeed, so the two stay in step: 200 gives
// 240.
void CarPlayer::RefreshMaxSpeed() {
  SetMaxSpeed(GetMaxSpeed());
  maxSpeedNitro = ToInt(static_cast<float>(maxSpeed) * kNitroSpeedShown);
}

// Reads only the saved garage and the tables, so it needs no car in the scene. A table speed of
// 100, a wheel worth 5, a front worth 3 and a speed upgrade worth 10 make 118 before the star
// bonus.
int CarPlayer::GetMaxSpeed() {
  GameCarPrefs& garage = Progress().GameCarPrefs;
  const DB_Car_Model& row = Tables().DB_Car.GetModel(garage.carSelectedID);
  int sum = row.max_speed;
  // The tables may hold any number, and a sum past the int's end would be undefined.
  const auto add = [&sum](int value) { sum = AddSaturated(sum, value); };
  // A car without a saved entry keeps the bare figure of its table row.
  if (const CarPrefs* car = garage.GetCarPrefs(garage.carSelectedID)) {
    for (const MaterialType kind : {MaterialType::Wheel, MaterialType::Rear, MaterialType::Front}) {
      // An id of 0 or less means that nothing is fitted in the slot, and there is no row to look
      // up.
      const int fitted = car->Slot(kind).material_id;
      if (fitted > 0) add(Tables().DB_CarMaterial.GetModel(row.car_type, kind, fitted).max_speed);
    }
    add(car->StatSegment(StatsType::Speed).GetSumValue(car->starLevel, car->wheelUpgradeLevel));
  }
  // Comes last because it is handed the sum of everything above.
  garage.GetLightUpStarData_Speed(sum);
  return sum;
}

void CarPlayer::InitCarRank(CarRank& widget) { carRank = widget; }

void CarPlayer::ChangeRank(int rank) {
  CarBase::ChangeRank(rank);
  // Until InitCarRank has supplied the widget, only the base learns of the rank.
  if (carRank) carRank->ChangeRank(rank);
}

void CarPlayer::OnPhysicsFrame() {
  if (!active) return;
  CarBase::OnPhysicsFrame();
  const float throttle = GetInputFingerDownValue();
  // A needle that stands dead still looks broken.
  gamePlay->SetSpeedUI(throttle, AddSaturated(MaxSpeed(), -Random::Presentation().Range(0, 2)));
  gamePlay->SetRoadProgress(static_cast<float>(roadProjector->Fraction()));
  gamePlay->camera->SetBlurSpeed(throttle, isNitro);
  // The finger may already hold the throttle open on the grid, so the camera gets 0 until the car
  // leaves the Start state.
  gamePlay->camera->SetCameraSpeed(IsCarState(CarState::Start) ? 0 : throttle);
  // The wind sets in with a jump: a throttle of 0.7 gives none, 0.8 gives 0.8. Past the finish
  // there is none at any throttle.
  wind->lifetimeShare = throttle > kWindyThrottle && !HasFinished() ? Clamp01(throttle) : 0;
}

void CarPlayer::OnFrame() {
  CarBase::OnFrame();
  if (isNitro) carInfo->SetUITimer_Nitro(ShareLeft(slowUpdateTimeActiveNitro));
  if (isShield) carInfo->SetUITimer_Shield(ShareLeft(slowUpdateTimeActiveShield));
}

void CarPlayer::SetNitro(bool value) {
  CarBase::SetNitro(value);
  if (value) AudioManager::Instance().PlayAudio_UseNitro();
  carInfo->SetEnableNitro(value);
}

void CarPlayer::SetShield(bool value, float time) {
  CarBase::SetShield(value, time);
  carInfo->SetEnableShield(value);
}

void CarPlayer::OnZoneEntered(Collider& zone) {
  if (!IsPlaying()) return;
  CarBase::OnZoneEntered(zone);
  // Asked after the base has handled the zone, so that a finish recorded there is acted on in the
  // same call.
  if (HasFinished()) {
    gamePlay->ChangeCameraEndPoint();
    gamePlay->carAIManager->UpdateCarRankLastTime();
  }
  if (zone.HasTag(Tagkeys::Show) || zone.HasTag(Tagkeys::Activate) || zone.HasTag(Tagkeys::Hide)) {
    if (auto* trapZone = zone.GetObject().GetInParents<TrapComponentBase>()) trapZone->Activate();
  }
}

void CarPlayer::End() {
  playerInput->SetEnable(false);
  gamePlay->GameOver();
}

void CarPlayer::OnHitByTrap() {
  // Taken before the base call, which may change the car's state. A car that wasn't racing gets
  // the base's handling and none of the effects below.
  const bool wasRacing = IsPlaying();
  CarBase::OnHitByTrap();
  if (!wasRacing) return;
  wind->GetObject().SetActive(false);
  gamePlay->Vibrate(kWreckVibration);
  carAudio->PlayAudio_TrapCollision();
  gamePlay->SetOnHitToTrap();
  if (Progress().GameInfoPrefs.level <= kLastLevelWithoutTrapAd) return;
  Tweens::DelayedCall(*this, kTrapAdDelay, [] {
    Manager::Instance().ShowInterstitialAdCollisionToTrap(AdUnitKeys::interstitialID, {});
  });
}

void CarPlayer::CollisionToTrap() {
  CarBase::CollisionToTrap();
  ShakeWhileRanked(2, 0.25f);
}

void CarPlayer::OnShakeByCollision() { ShakeWhileRanked(1, 0.15f); }

// After the finish a bump no longer disturbs the camera's end view.
void CarPlayer::ShakeWhileRanked(float intensity, float time) {
  if (gamePlay->carAIManager->isUpdateRank) gamePlay->camera->ShakeCamera(intensity, time);
}

void CarPlayer::OnDied() { gamePlay->camera->DisableCameraMovement(nullptr); }

void CarPlayer::OnRevivalSuccess() {
  CarBase::OnRevivalSuccess();
  // Undoes the switch-off in OnHitByTrap.
  wind->GetObject().SetActive(true);
  gamePlay->camera->ForceUpdateCamera();
  gamePlay->camera->DisableCameraMovement(cameraTarget.Get());
}

void CarPlayer::OnFlyToGround() {
  if (!gamePlay->carAIManager->isUpdateRank) return;
  // A car thrown up by a trap still feels its landing, though it is no longer racing.
  if (IsPlaying() || IsCarState(CarState::TrapCollision)) StartRoutine(FeelLanding());
}

Routine CarPlayer::FeelLanding() {
  co_await Wait(kLandingDelay);
  // Read after the wait, so it is the type at that moment that counts. A type of value 4 takes
  // index 3: shake 1.1, vibration 40, and the sound. The table must have an entry for each type
  // but `none`, or at() throws.
  if (applyGravity->shakeType == ApplyGravity::ShakeType::none) co_return;
  const Landing& landing = kLandings.at(static_cast<size_t>(applyGravity->shakeType) - 1);
  gamePlay->camera->ShakeCamera(landing.shake, kLandingShakeTime);
  gamePlay->Vibrate(landing.vibration);
  if (landing.isHeard) AudioManager::Instance().PlayAudio_Landing();
}

}  // namespace Ostrel
