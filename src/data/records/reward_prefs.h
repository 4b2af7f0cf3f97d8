#pragma once

#include <optional>
#include <vector>

#include "framework/storage/base_prefs.h"
#include "data/records/car_prefs.h"

namespace Ostrel {

// The bar that races fill, and the queues of paints and lights to be won: normal ones from the bar,
// special ones from the gacha. A queue is refilled only at load, and only once it is empty.
struct GameRewardPrefs : Framework::BasePrefs {
  int numberRewardProgress = 0;
  int numberRewardProgress_Old = 0;  // Before the last race, for the bar to fill from.
  std::vector<int> lstReward_Normal;
  std::vector<int> lstReward_Special;

  void SetRewardProgress(int exp);
  void ResetRewardProgress();

  // The bar's prize, or null. It stays queued until it is removed.
  CarMaterialPrefs* GetRewardProgress_Normal() const;
  void RemoveReward_Normal(int id);
  // Takes the next grand prize off its queue; null when there is none.
  CarMaterialPrefs* GetRewardProgress_Special();
  // The id of a part of this kind that is neither owned nor the next grand prize.
  std::optional<int> GetRandomSpecialEquipment(MaterialType materialType) const;

  void InitReward_Normal();
  void InitReward_Special();
  void OnLoad() override;
  void Serialize(Framework::Archive& archive) override;
};

struct DailyRewardPrefs {
  ItemState itemState = ItemState::LOCKED;

  bool Locked() const { return itemState == ItemState::LOCKED; }
  bool CanClaim() const { return itemState == ItemState::CAN_CLAIM; }
  bool Claimed() const { return itemState == ItemState::CLAIMED; }
  void SetLock() { itemState = ItemState::LOCKED; }
  void SetCanClaim() { itemState = ItemState::CAN_CLAIM; }
  void Claim() { itemState = ItemState::CLAIMED; }

  void Serialize(Framework::Archive& archive);
};

// The login calendar: one day opens on each new day of play, once the one before it is claimed.
struct GameDailyRewardPrefs : Framework::BasePrefs {
  std::vector<DailyRewardPrefs> lstDailyRewardPrefs;
  bool isSecondReward = false;  // The calendar has been completed once.

  bool CanClaimReward() const;

  void OnLoad() override;
  void Serialize(Framework::Archive& archive) override;
};

}  // namespace Ostrel
