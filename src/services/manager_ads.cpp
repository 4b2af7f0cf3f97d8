// The Manager's ad placements and the ad break.

#include "data/data_manager.h"
#include "data/keys.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/manager.h"
#include "services/screen_openers.h"
#include "services/startup/force_update_manager.h"

namespace Ostrel {
namespace {

constexpr int kAdBreakCoins = 50;

AdMediationManager& Ads() { return AdMediationManager::Instance(); }

// Its notice stops the game for good, and nothing may start it again behind it.
bool UpdateIsForced() {
  const Ref<ForceUpdateManager> update = ForceUpdateManager::Existing();
  return update && update->active;
}

}  // namespace

void Manager::ShowInterstitialAd(const std::string& adUnitId, Action<> onComplete) {
  if (MayShowInterstitial() && Ads().IsShowPopupGameOver(adUnitId)) {
    Ads().ShowInterstitialAd(adUnitId, std::move(onComplete));
  }
}

void Manager::ShowInterstitialAdCollisionToTrap(const std::string& adUnitId, Action<> onComplete) {
  if (MayShowInterstitial() && Ads().IsShowPopupAdsCollisionToTrap(adUnitId)) {
    Ads().ShowInterstitialAd(adUnitId, std::move(onComplete));
  }
}

void Manager::ShowInterstitialAdDefault(const std::string& adUnitId, Action<> onComplete) {
  if (MayShowInterstitial() && Ads().IsShowPopupDefault(adUnitId)) {
    Ads().ShowInterstitialAd(adUnitId, std::move(onComplete));
  }
}

bool Manager::IsShowInterCheckLevel() const {
  return Progress().GameInfoPrefs.level >= Progress().RemotePrefs.level_show_inter;
}

bool Manager::MayShowInterstitial() const {
  return IsShowInterCheckLevel() && !Progress().GameNoAdsPrefs.isRemoveInter;
}

void Manager::ShowRewardedAd(const std::string& adUnitId, Action<> onComplete) {
  Ads().ShowRewardedAd(adUnitId, std::move(onComplete));
}

void Manager::ShowBanner(const std::string& adUnitId) {
  if (!Progress().GameNoAdsPrefs.isRemoveBanner) Ads().ShowBanner(adUnitId);
}

void Manager::HideBanner(const std::string& adUnitId) { Ads().HideBanner(adUnitId); }

void Manager::OnAppPause(bool paused) {
  if (paused || Progress().RemotePrefs.OnSecondAdNetwork != 0) return;
  World::Post({*this, [this] {
                 // Coming back from one of our own ads is no reason for another.
                 if (!Ads().adsIsShowing) ShowInterstitialAdBreak(AdUnitKeys::interstitialID);
               }});
}

void Manager::ShowInterstitialAdBreak(const std::string& adUnitId) {
  const ScreenOpeners& screens = ScreenOpeners::Get();
  if (UpdateIsForced()) return;
  if (!MayShowInterstitial() || !Ads().IsShowPopupAdsBreak(adUnitId)) return;
  // The break's gift would take over an open reward screen, and whoever waits on that with it.
  if (ScreenOpeners::Ask(screens.isTutorialOpen) || ScreenOpeners::Ask(screens.isRewardOpen)) {
    return;
  }
  // Time stops second, so that a notice which fails to open can't leave it stopped.
  screens.adsBreak({*this, [this, adUnitId] { PlayAdBreak(adUnitId); }});
  ChangeTimeScale(true);
}

void Manager::PlayAdBreak(const std::string& adUnitId) {
  Ads().ShowInterstitialAd(adUnitId, {*this, &Manager::RewardAdBreak},
                           {*this, &Manager::EndAdBreak});
}

void Manager::EndAdBreak() {
  // An update forced in the meantime keeps the game stopped.
  if (!UpdateIsForced()) ChangeTimeScale(false);
}

void Manager::RewardAdBreak() {
  ScreenOpeners::Get().reward({{ItemType::Coin, kAdBreakCoins}}, 1, {*this, &Manager::EndAdBreak});
}

}  // namespace Ostrel
