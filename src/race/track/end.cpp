/*
 * Keeps the cars in the order in which they finished; a car's place is its index in lstCar plus
 * one. Run-out time and ranks are all derived from that list, so a car must enter it only once.
 */
#include "race/track/end.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "services/audio_manager.h"
#include "race/car/car_base.h"

namespace Ostrel {
namespace {

constexpr float kCheerDelay = 1;
// Each car stops a little short of the one before it.
constexpr float kWinnerRunOut = 3;
constexpr float kRunOutStep = 0.3f;
constexpr std::size_t kMostSteps = 4;

}  // namespace

void End::AddCar(CarBase& carBase) {
  if (GetCarComputerCompleted(carBase)) return;
  lstCar.emplace_back(&carBase);
  if (!carBase.IsPlayer()) return;
  AudioManager::Instance().PlayAudio_FinishRace();
  Tweens::DelayedCall(*this, kCheerDelay, [] { AudioManager::Instance().PlayAudio_WinCheer(); });
}

float End::GetTimeMoveToEnd() const {
  // The first car gets 3 seconds, the second 2.7, and the fifth and later ones 1.8, where the cap
  // on steps stops the decrease.
  return kWinnerRunOut - kRunOutStep * static_cast<float>(std::min(lstCar.size(), kMostSteps));
}

int End::GetPlayerRank() const {
  // An entry may be null, so it is tested first; it still counts towards the places behind it.
  const auto player =
      std::ranges::find_if(lstCar, [](const auto& car) { return car && car->IsPlayer(); });
  if (player != lstCar.end()) return static_cast<int>(player - lstCar.begin()) + 1;
  Log::Error("Can't find player rank");
  return 1;
}

std::optional<int> End::GetCarComputerCompleted(const CarBase& carBase) const {
  const auto found = std::ranges::find(lstCar, &carBase, &Ref<CarBase>::Get);
  if (found == lstCar.end()) return std::nullopt;
  return static_cast<int>(found - lstCar.begin()) + 1;
}

}  // namespace Ostrel
