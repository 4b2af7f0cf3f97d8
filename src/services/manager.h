#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/events/singleton.h"
#include "data/enums.h"
#include "data/rank_info.h"
#include "data/reward_info.h"
#include "services/currency_counter.h"

namespace Ostrel {

// The game's central service: the rank table, granting rewards, and when ads may show.
class Manager : public Framework::SingletonDontDestroy<Manager> {
 public:
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;

  // The rank table. The cars share its entries and write their live places into them.

  // Starts a new table: the player first, then computer racers in the other places.
  void GetRank(int playerRank);
  void GetRandomRankInfo() { GetRank(2); }
  void SortRank();
  std::shared_ptr<RankInfo> GetPlayerRankInfo() const;
  std::shared_ptr<RankInfo> GetComputerRankInfo(int id) const;

  // Rewards and the counters they fly to.

  // `multiply` scales the four currencies only.
  void AddCurrency(const std::vector<RewardInfo>& rewards, float multiply);
  void SetCurrencyBase(CurrencyCounter& counter);
  void RemoveCurrencyBase(CurrencyCounter& counter);
  // Of the coin, nitro or shield counter that registered last. Empty for any other kind.
  Ref<CurrencyCounter> GetCurrentCurrencyBase(ItemType type) const;
  Ref<Object> GetToPosCurrencyBase(ItemType type) const;
  void CollectReward(const RewardInfo& reward, Ref<Object> from, Ref<Object> to);

  // Ads. `onComplete` runs when the ad closes, and never if none is shown.

  void ShowInterstitialAd(const std::string& adUnitId, Action<> onComplete = {});
  void ShowInterstitialAdCollisionToTrap(const std::string& adUnitId, Action<> onComplete = {});
  void ShowInterstitialAdDefault(const std::string& adUnitId, Action<> onComplete = {});
  // Stops game time for a notice, an interstitial and a gift of coins.
  void ShowInterstitialAdBreak(const std::string& adUnitId);
  bool IsShowInterCheckLevel() const;
  void ShowRewardedAd(const std::string& adUnitId, Action<> onComplete);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);

  // The offer chain.

  // Switches on what the level has reached and, once the tutorial is done, opens the level's own
  // screens one after another. `onClose` always runs in the end.
  void CheckShowPack(Action<> onClose);
  void CheckShowIconPackOld();

  void ChangeTimeScale(bool pause);
  void SetShopState(ShopState state) { shopState = state; }
  void OpenPrivacyPolicy();

  std::vector<std::shared_ptr<RankInfo>> lstRankInfo;
  std::vector<std::shared_ptr<RankInfo>> lstRankInfo_Computer;

  // The section that the shop next opens at.
  ShopState shopState = ShopState::None;
  // The result screen asked to go on to the car's upgrades.
  bool isBackToUpgrade = false;

  // What the offer chain has opened in this launch.
  bool isShowOnce_PopupFreeNitro = false;
  bool isShowOnce_PopupNoAds = false;
  bool isShowOnce_PopupFreeShield = false;
  bool isShowOnce_PopupStarterPack = false;
  bool isShowOnce_PopupSpecialOffer = false;
  bool isShowOnce_Popup7DayMission = false;
  bool isShowOnce_PopupDailyReward = false;
  bool isShowOnce_PopupCarPack = false;
  bool isShowOnce_PopupVipPack = false;
  bool isShowOnce_PopupDailyQuest = false;

 private:
  // The chain's steps. One that opens nothing runs `onClose` at once.
  void OnShowFreeNitro(Action<> onClose);
  void OnShowNoAds(Action<> onClose);
  void OnShowFreeShield(Action<> onClose);
  void OnShowStarterPack(Action<> onClose);
  void OnShowSpecialOffer(Action<> onClose);
  void OnShow7DayMission(Action<> onClose);
  void OnShowDailyReward(Action<> onClose);
  void OnShowRate(bool firstTime, Action<> onClose);
  void OnShowCarPack(Action<> onClose);
  void OnDailyQuest(Action<> onClose);
  void OnVipPack(Action<> onClose);
  void OnLightUpStar(Action<> onClose);

  bool MayShowInterstitial() const;
  void PlayAdBreak(const std::string& adUnitId);
  void RewardAdBreak();
  void EndAdBreak();

  std::vector<Ref<CurrencyCounter>> lstCurrencyBase;
};

}  // namespace Ostrel
