/*
 * Moves the reward bar, hands out parts from two queues of part ids, and opens the days of a login
 * calendar. Each queued id is looked up in Progress().GameCarPrefs when it is handed out, and
 * refills read the same records, so those must be loaded before OnLoad runs here. A normal prize
 * is read first and removed by a separate call, while a special one leaves its queue as it is
 * read.
 */
#include "data/records/reward_prefs.h"

#include "engine/core/math.h"
#include "framework/storage/archive.h"
#include "framework/utilities/helper.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/enum_names.h"

namespace Ostrel {

using Framework::Archive;

namespace {

std::vector<int> GetListReward(MaterialType materialType, RarityType rarityType) {
  std::vector<int> ids;
  for (const CarMaterialPrefs& part : Progress().GameCarPrefs.lstCarMaterialPrefs) {
    if (part.materialType != materialType || part.Claimed()) continue;
    const DB_CarMaterial_Model& row = part.Row();
    const bool wanted = row.materialType == materialType && row.rarityType == rarityType;
    if (wanted && row.unlock_type != UnlockType::Free) ids.push_back(part.id);
  }
  return ids;
}

// Lights and paints take turns.
void RefillIfEmpty(std::vector<int>& queue, RarityType rarityType) {
  if (!queue.empty()) return;
  const std::vector<int> lights = GetListReward(MaterialType::Light, rarityType);
  const std::vector<int> paints = GetListReward(MaterialType::Paint, rarityType);
  // Runs to the longer list, so one kind follows alone once the other is used up: lights 1, 2, 3
  // and paint 7 queue as 1, 7, 2, 3.
  for (size_t i = 0; i < std::max(lights.size(), paints.size()); ++i) {
    if (i < lights.size()) queue.push_back(lights[i]);
    if (i < paints.size()) queue.push_back(paints[i]);
  }
}

}  // namespace

void GameRewardPrefs::SetRewardProgress(int exp) {
  // Must come before the sum, which overwrites the value. With a maximum of 100, 80 plus 50 stops
  // at 100 and the old value is 80.
  numberRewardProgress_Old = numberRewardProgress;
  numberRewardProgress =
      std::min(AddSaturated(numberRewardProgress, exp), Tables().maxCountRewardProgress);
}

void GameRewardPrefs::ResetRewardProgress() {
  numberRewardProgress = 0;
  numberRewardProgress_Old = 0;
}

CarMaterialPrefs* GameRewardPrefs::GetRewardProgress_Normal() const {
  if (lstReward_Normal.empty()) return nullptr;
  return Progress().GameCarPrefs.GetMaterialByID(lstReward_Normal.front());
}

void GameRewardPrefs::RemoveReward_Normal(int id) {
  const auto found = std::ranges::find(lstReward_Normal, id);
  if (found != lstReward_Normal.end()) lstReward_Normal.erase(found);
}

CarMaterialPrefs* GameRewardPrefs::GetRewardProgress_Special() {
  if (lstReward_Special.empty()) return nullptr;
  const int id = lstReward_Special.front();
  // The id is gone before its part is looked up, so an id with no part is used up too, with a null
  // for the caller.
  lstReward_Special.erase(lstReward_Special.begin());
  return Progress().GameCarPrefs.GetMaterialByID(id);
}

std::optional<int> GameRewardPrefs::GetRandomSpecialEquipment(MaterialType materialType) const {
  // The loop reads front(), so an empty queue has to end the call here, even if unclaimed parts
  // remain.
  if (lstReward_Special.empty()) return std::nullopt;
  std::vector<int> candidates;
  for (const CarMaterialPrefs& part : Progress().GameCarPrefs.lstCarMaterialPrefs) {
    const bool free = !part.Claimed() && part.id != lstReward_Special.front();
    if (free && part.materialType == materialType) candidates.push_back(part.id);
  }
  if (candidates.empty()) return std::nullopt;
  Framework::Helper::Shuffle(candidates);
  return candidates.front();
}

void GameRewardPrefs::InitReward_Normal() { RefillIfEmpty(lstReward_Normal, RarityType::Normal); }

void GameRewardPrefs::InitReward_Special() {
  RefillIfEmpty(lstReward_Special, RarityType::Special);
}

void GameRewardPrefs::OnLoad() {
  // An id with no part would hold up the bar's queue for good.
  std::erase_if(lstReward_Normal,
                [](int id) { return !Progress().GameCarPrefs.GetMaterialByID(id); });
  // Follows the erase, so that a queue left empty by it is refilled in the same load.
  InitReward_Normal();
  InitReward_Special();
}

void GameRewardPrefs::Serialize(Archive& archive) {
  archive.Member("numberRewardProgress", numberRewardProgress);
  archive.Member("numberRewardProgress_Old", numberRewardProgress_Old);
  archive.Member("lstReward_Normal", lstReward_Normal);
  archive.Member("lstReward_Special", lstReward_Special);
}

void DailyRewardPrefs::Serialize(Archive& archive) { archive.Member("itemState", itemState); }

bool GameDailyRewardPrefs::CanClaimReward() const {
  return std::ranges::any_of(lstDailyRewardPrefs, &DailyRewardPrefs::CanClaim);
}

void GameDailyRewardPrefs::OnLoad() {
  auto& days = lstDailyRewardPrefs;
  // Only ever grows: days added to the table start LOCKED, and saved days past its end are kept.
  days.resize(std::max<size_t>(days.size(), Tables().DB_DailyReward.Count()));
  if (!DataManager::Instance().isNextDay || days.empty()) return;

  // A day still at CAN_CLAIM counts as unclaimed and is found again, so days missed do not pile
  // up: with 1 and 2 claimed and 3 waiting, 3 stays the open one.
  auto today = std::ranges::find_if_not(days, &DailyRewardPrefs::Claimed);
  if (today == days.end()) {
    // Without the lock, the next search would pass over the days claimed in the last round.
    for (DailyRewardPrefs& day : days) day.SetLock();
    today = days.begin();
    isSecondReward = true;
  }
  today->SetCanClaim();
}

void GameDailyRewardPrefs::Serialize(Archive& archive) {
  archive.Member("lstDailyRewardPrefs", lstDailyRewardPrefs);
  archive.Member("isSecondReward", isSecondReward);
}

}  // namespace Ostrel
