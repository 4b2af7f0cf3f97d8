/*
 * Keeps the rank table, pays out rewards and finds the on-screen counter that a reward flies to.
 * GetRank has to fill the table before either rank lookup is used. It puts the same shared entries
 * in the full list and in the computers' list, so a rank written through one is seen through the
 * other.
 */
#include "services/manager.h"

#include "engine/core/log.h"
#include "engine/os/device.h"
#include "platform/platform.h"
#include "framework/utilities/bot_name.h"
#include "data/data_manager.h"
#include "services/screen_openers.h"
#include "services/startup/network_country_iso.h"

namespace Ostrel {
namespace {

// Counts the player, so a table has five computer racers.
constexpr int kRacers = 6;
constexpr int kFrameRate = 60;

void Grant(const RewardInfo& reward, float multiply) {
  GameData& progress = Progress();
  const int amount = ToInt(static_cast<float>(reward.number) * multiply);
  // There is no default case, so a compiler that checks switches over enums can point out a new
  // item type that isn't handled here.
  switch (reward.rewardType) {
    case ItemType::Coin:
      return progress.GameCurrencyPrefs.AddCoin(amount);
    case ItemType::Nitro:
      return progress.GameCurrencyPrefs.AddNitro(amount);
    case ItemType::Shield:
      return progress.GameCurrencyPrefs.AddShield(amount);
    case ItemType::Ticket:
      return progress.GameCurrencyPrefs.AddTicket(amount);
    case ItemType::X3Coin:
      return progress.GamePackagePrefs.SetUnlockX3Coin();
    case ItemType::NitroStart:
      return progress.GamePackagePrefs.SetUnlockStartWithNitro();
    case ItemType::NoAds_Inter:
      return progress.GameNoAdsPrefs.SetRemoveInter();
    case ItemType::NoAds_Banner:
      return progress.GameNoAdsPrefs.SetRemoveBanner();
    case ItemType::Car:
      return progress.GameCarPrefs.UnlockCar(reward.id);
    case ItemType::SpecialLight:
    case ItemType::SpecialPaint:
      // The record that offers a part grants it when it is claimed.
      return;
  }
}

}  // namespace

void Manager::OnFirstFrame() {
  Device& device = Device::Get();
  device.screenSleeps = false;
  device.verticalSync = false;
  device.targetFrameRate = kFrameRate;
  Progress().PlayerInfoPrefs.SetCountryCode(NetworkCountryIso::GetNetworkCountryIso());
}

// For a playerRank of 2 the full list starts as 2, 1, 3, 4, 5, 6 and the computers' as 1, 3, 4, 5,
// 6. The rank must lie from 1 to 6, or no place is left out for the player.
void Manager::GetRank(int playerRank) {
  const std::string& playerName = Progress().PlayerInfoPrefs.playerName;
  lstRankInfo = {std::make_shared<RankInfo>(RankInfo{playerRank, playerName, true})};
  lstRankInfo_Computer.clear();
  for (int rank = 1; rank <= kRacers; ++rank) {
    if (rank == playerRank) continue;
    lstRankInfo.push_back(
        std::make_shared<RankInfo>(RankInfo{rank, Framework::BotName::GetRandomBotName()}));
    lstRankInfo_Computer.push_back(lstRankInfo.back());
  }
}

// Reorders only the full list. The computers' list stays as it was, so an id passed to
// GetComputerRankInfo keeps meaning the same racer. Entries of equal rank keep their order.
void Manager::SortRank() { std::ranges::stable_sort(lstRankInfo, {}, &RankInfo::rank); }

std::shared_ptr<RankInfo> Manager::GetPlayerRankInfo() const {
  const auto player = std::ranges::find_if(lstRankInfo, &RankInfo::isPlayer);
  if (player != lstRankInfo.end()) return *player;
  Log::Error("Check Player Rank");
  // The first entry stands in for the player; on an empty table at() throws.
  return lstRankInfo.at(0);
}

std::shared_ptr<RankInfo> Manager::GetComputerRankInfo(int id) const {
  if (id >= 0 && id < std::ssize(lstRankInfo_Computer)) return lstRankInfo_Computer[id];
  Log::Error("Check Computer Rank");
  return lstRankInfo_Computer.at(0);
}

void Manager::AddCurrency(const std::vector<RewardInfo>& rewards, float multiply) {
  for (const RewardInfo& reward : rewards) Grant(reward, multiply);
}

void Manager::SetCurrencyBase(CurrencyCounter& counter) {
  // Registering again neither duplicates a counter nor moves it to the end, so it doesn't become
  // the newest.
  if (std::ranges::find(lstCurrencyBase, Ref(counter)) == lstCurrencyBase.end()) {
    lstCurrencyBase.emplace_back(counter);
  }
}

void Manager::RemoveCurrencyBase(CurrencyCounter& counter) {
  std::erase(lstCurrencyBase, Ref(counter));
}

Ref<CurrencyCounter> Manager::GetCurrentCurrencyBase(ItemType type) const {
  if (type != ItemType::Coin && type != ItemType::Nitro && type != ItemType::Shield) return nullptr;
  for (const Ref<CurrencyCounter>& counter : lstCurrencyBase | std::views::reverse) {
    // Empty references are passed over, and the search goes on to the next older counter.
    if (counter && counter->Kind() == type) return counter;
  }
  return nullptr;
}

Ref<Object> Manager::GetToPosCurrencyBase(ItemType type) const {
  const Ref<CurrencyCounter> counter = GetCurrentCurrencyBase(type);
  return counter ? counter->to : nullptr;
}

void Manager::CollectReward(const RewardInfo& reward, Ref<Object> from, Ref<Object> to) {
  ScreenOpeners::Get().collectItem(reward, from, to);
}

// Pauses aren't counted: a single call with false restarts time, however many calls stopped it.
void Manager::ChangeTimeScale(bool pause) { Time::SetScale(pause ? 0 : 1); }

void Manager::OpenPrivacyPolicy() {
  Device::Get().OpenUrl(Platform::Get().settings.privacyPolicyUrl);
}

}  // namespace Ostrel
