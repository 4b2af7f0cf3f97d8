#include "services/ads/app_open_ads_manager.h"

#include "engine/core/random.h"
#include "platform/platform.h"
#include "framework/utilities/call_after.h"
#include "data/data_manager.h"
#include "data/events.h"

namespace Ostrel {
namespace {

AdNetwork& SecondNetwork() { return *Platform::Get().secondAdNetwork; }

}  // namespace

void AppOpenAdsManager::OnFirstFrame() {
  Framework::Server::Get<Ostrel::OnRemoteCompleted>().AddListener(
      {*this, &AppOpenAdsManager::OnRemoteCompleted});
  DataManager::Instance();
}

void AppOpenAdsManager::OnRemoteCompleted() {
  const RemotePrefs& remote = Progress().RemotePrefs;
  if (!remote.open_ads_ids.empty()) appOpenAdsIDs = remote.open_ads_ids;
  if (remote.OnSecondAdNetwork == 1) StartLoading();
}

void AppOpenAdsManager::StartLoading() {
  AdEvents& appOpen = SecondNetwork().Events(AdFormat::AppOpen);
  AdEvents& interstitial = SecondNetwork().Events(AdFormat::Interstitial);
  for (AdEvents* events : {&appOpen, &interstitial}) {
    events->hidden.AddListener({*this, [this](const AdInfo&) { Finish(true); }});
    events->displayFailed.AddListener({*this, [this](const AdInfo&) { Finish(false); }});
  }
  appOpen.loadFailed.AddListener({*this, [this](const AdInfo&) { AppOpenAdsLoadFailed(); }});
  interstitial.loaded.AddListener({*this, [this](const AdInfo&) { isLoading_Inter = false; }});
  interstitial.loadFailed.AddListener({*this, [this](const AdInfo&) {
                                         isLoading_Inter = false;
                                         OnLoadOpenAds_Interstitial();
                                       }});
  SecondNetwork().Initialize(Platform::Get().settings.adSdkKey);
  OnLoadAdsDefault(true);
  OnLoadOpenAds_Interstitial();
}

void AppOpenAdsManager::ShowOpenAds(Action<bool> onComplete) {
  if (isShowingAd || Progress().GameNoAdsPrefs.isRemoveInter) return onComplete(false);
  OnComplete = std::move(onComplete);
  const bool interstitialDrawn =
      Random::Game().Range(0, 100) < Progress().RemotePrefs.percent_show_open_ads_inter;
  if (interstitialDrawn && ShowIfReady(AdFormat::Interstitial, interstitialUnit)) return;
  ShowAdIfAvailable();
}

void AppOpenAdsManager::ShowAdIfAvailable() {
  if (isShowingAd) return std::exchange(OnComplete, nullptr)(false);
  std::string unit;
  if (!GetOpenAdsID(unit) || !ShowIfReady(AdFormat::AppOpen, unit)) Finish(false);
}

bool AppOpenAdsManager::ShowIfReady(AdFormat format, const std::string& unit) {
  isShowingAd = SecondNetwork().IsReady(format, unit);
  if (isShowingAd) SecondNetwork().Show(format, unit);
  return isShowingAd;
}

void AppOpenAdsManager::Finish(bool shown) {
  isShowingAd = false;
  std::exchange(OnComplete, nullptr)(shown);
}

void AppOpenAdsManager::OnLoadAdsDefault(bool isResetID) {
  if (isResetID) {
    currentTimesLoadOpenAds = 0;
    currentAppOpenAdsID = 0;
  }
  if (std::string unit; GetOpenAdsID(unit)) SecondNetwork().Load(AdFormat::AppOpen, unit);
}

void AppOpenAdsManager::AppOpenAdsLoadFailed() {
  if (++currentTimesLoadOpenAds >= maxTimesLoadOpenAds) {
    currentTimesLoadOpenAds = 0;
    ++currentAppOpenAdsID;
  }
  OnLoadAdsDefault(false);
}

bool AppOpenAdsManager::GetOpenAdsID(std::string& id) const {
  const bool found = currentAppOpenAdsID < appOpenAdsIDs.size();
  id = found ? appOpenAdsIDs[currentAppOpenAdsID] : "";
  return found;
}

void AppOpenAdsManager::OnLoadOpenAds_Interstitial() {
  if (isLoading_Inter || !GetBannerID(interstitialUnit)) return;
  isLoading_Inter = true;
  SecondNetwork().Load(AdFormat::Interstitial, interstitialUnit);
}

bool AppOpenAdsManager::GetBannerID(std::string& id) {
  const std::vector<std::string>& units = Progress().RemotePrefs.open_ads_interstitial_ids;
  const bool found = currentInterID < units.size();
  id = found ? units[currentInterID] : "";
  currentInterID = found ? currentInterID + 1 : 0;
  return found;
}

Routine AppOpenAdsManager::DelayEndOfFrameRealTime(Action<> callback) {
  return Framework::CallAfter(EndOfFrame(), std::move(callback));
}

}  // namespace Ostrel
