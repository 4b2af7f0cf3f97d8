#include "services/ads/ad_mediation_manager.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/platform.h"
#include "framework/utilities/call_after.h"
#include "data/data_manager.h"
#include "data/keys.h"
#include "services/ads/tracking_revenue_connector.h"
#include "services/analytics/analytics_manager.h"
#include "services/screen_openers.h"

namespace Ostrel {
namespace {

// The wait before another try doubles this many times, to 64 s.
constexpr int kMaxRetryDoublings = 6;
// Coming back from an ad is a resume like any other: this is how long it isn't taken for one.
constexpr float kSecondsShowingAfterClose = 5;

AdNetwork& Network() { return *Platform::Get().mediation; }

}  // namespace

void AdMediationManager::OnFirstFrame() {
  const Action<const AdInfo&> reportRevenue{*this,
                                            &TrackingRevenueConnector::SendRevenue_ToAnalytics};
  // Not left until the network reports that it has started: it may have done so already, and the
  // launch waits on these.
  AdEvents& appOpen = Network().Events(AdFormat::AppOpen);
  appOpen.hidden.AddListener({*this, &AdMediationManager::OnAppOpenDismissedEvent});
  appOpen.displayFailed.AddListener({*this, &AdMediationManager::OnAppOpenDismissedEvent});
  if (Progress().RemotePrefs.OnSecondAdNetwork == 0) appOpen.revenuePaid.AddListener(reportRevenue);

  for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
    Network().Events(format).revenuePaid.AddListener(reportRevenue);
  }
  KeepLoaded(interstitial);
  KeepLoaded(rewarded);
  Network().CreateBanner(AdUnitKeys::bannerID, {.adaptive = false, .background = bannerColor});
  LoadInterstitial(AdUnitKeys::interstitialID);
  LoadRewardedAd(AdUnitKeys::rewardedID);
  ResetCurrentTime();
}

void AdMediationManager::ShowInterstitialAd(const std::string& adUnitId, Action<> complete,
                                            Action<> failed) {
  Await(std::move(complete), std::move(failed));
  if (!InterstitialAvailable(adUnitId)) return GiveUp();
  AnalyticsManager::Instance().LogEvent_Inter_Network(interstitial.network);
  Network().Show(AdFormat::Interstitial, adUnitId);
  adsIsShowing = true;
}

void AdMediationManager::ShowRewardedAd(const std::string& adUnitId, Action<> complete) {
  if (!RewardedAvailable(adUnitId)) {
    return ScreenOpeners::Get().notification("Video not available!");
  }
  Await(std::move(complete), nullptr);
  AnalyticsManager::Instance().LogEvent_Reward_Network(rewarded.network);
  Network().Show(AdFormat::Rewarded, adUnitId);
  adsIsShowing = true;
}

void AdMediationManager::ShowOpenAds(Action<> callback) {
  Log::Info("Show Open Ads");
  OnCompleteOpen = std::move(callback);
  if (Network().IsReady(AdFormat::AppOpen, AdUnitKeys::openAppID) &&
      !Progress().GameNoAdsPrefs.isRemoveInter) {
    return Network().Show(AdFormat::AppOpen, AdUnitKeys::openAppID);
  }
  OnCompleteOpen();
  Network().Load(AdFormat::AppOpen, AdUnitKeys::openAppID);
}

void AdMediationManager::OnAppOpenDismissedEvent(const AdInfo&) {
  Log::Info("Dismiss Open Ads");
  OnCompleteOpen();
  Network().Load(AdFormat::AppOpen, AdUnitKeys::openAppID);
}

bool AdMediationManager::InterstitialAvailable(const std::string& adUnitId) const {
  return Network().IsReady(AdFormat::Interstitial, adUnitId);
}

bool AdMediationManager::RewardedAvailable(const std::string& adUnitId) const {
  return Network().IsReady(AdFormat::Rewarded, adUnitId);
}

void AdMediationManager::LoadInterstitial(const std::string& adUnitId) {
  Network().Load(AdFormat::Interstitial, adUnitId);
}

void AdMediationManager::LoadRewardedAd(const std::string& adUnitId) {
  Network().Load(AdFormat::Rewarded, adUnitId);
}

void AdMediationManager::ShowBanner(const std::string& adUnitId) {
  Network().SetBannerVisible(adUnitId, true);
}

void AdMediationManager::HideBanner(const std::string& adUnitId) {
  Network().SetBannerVisible(adUnitId, false);
}

bool AdMediationManager::IsShowPopupGameOver(const std::string& adUnitId) {
  return IntervalPassed(adUnitId, Progress().RemotePrefs.time_inter_gameover);
}

bool AdMediationManager::IsShowPopupAdsCollisionToTrap(const std::string& adUnitId) {
  return IntervalPassed(adUnitId, Progress().RemotePrefs.time_inter_trap);
}

bool AdMediationManager::IsShowPopupDefault(const std::string& adUnitId) {
  return IntervalPassed(adUnitId, Progress().RemotePrefs.time_inter_default);
}

bool AdMediationManager::IsShowPopupAdsBreak(const std::string& adUnitId) {
  return IntervalPassed(adUnitId, Progress().RemotePrefs.time_inter_ad_break);
}

bool AdMediationManager::IntervalPassed(const std::string& adUnitId, int seconds) {
  if (!InterstitialAvailable(adUnitId)) {
    Log::Error("insterstitial failed");
    return false;
  }
  if (Time::Now(Timeline::Real) - currentTime < seconds) return false;
  ResetCurrentTime();
  return true;
}

void AdMediationManager::KeepLoaded(Supply& supply) {
  AdEvents& events = Network().Events(supply.format);
  events.loaded.AddListener({*this, [this, &supply](const AdInfo& ad) { OnLoaded(supply, ad); }});
  events.loadFailed.AddListener(
      {*this, [this, &supply](const AdInfo& ad) { StartRoutine(RetryLoad(supply, ad.unit)); }});
  events.displayFailed.AddListener(
      {*this, [this, &supply](const AdInfo& ad) { OnDisplayFailed(supply, ad); }});
  events.hidden.AddListener({*this, [this, &supply](const AdInfo& ad) { OnHidden(supply, ad); }});
}

void AdMediationManager::OnLoaded(Supply& supply, const AdInfo& info) {
  supply.retryAttempt = 0;
  supply.network = Lowered(info.network);
}

Routine AdMediationManager::RetryLoad(Supply& supply, std::string adUnitId) {
  supply.retryAttempt = std::min(supply.retryAttempt + 1, kMaxRetryDoublings);
  co_await Wait(static_cast<float>(1 << supply.retryAttempt));
  Network().Load(supply.format, adUnitId);
}

void AdMediationManager::OnDisplayFailed(Supply& supply, const AdInfo& info) {
  adsIsShowing = false;
  Network().Load(supply.format, info.unit);
  GiveUp();
}

void AdMediationManager::OnHidden(Supply& supply, const AdInfo& info) {
  const auto close = [this, format = supply.format, unit = info.unit] { Close(format, unit); };
  StartRoutine(DelayCloseAds({*this, close}));
}

void AdMediationManager::Close(AdFormat format, const std::string& adUnitId) {
  Network().Load(format, adUnitId);
  onFailed = nullptr;
  // Taken first, since the action may itself ask for an ad.
  Guarded(GetObject(), std::exchange(onComplete, nullptr));
  ResetCurrentTime();
  StartRoutine(DelayCallback(kSecondsShowingAfterClose, {*this, [this] { SetShowingAds(false); }}));
}

Routine AdMediationManager::DelayCallback(float time, Action<> callback) {
  return Framework::CallAfter(Wait(time), std::move(callback));
}

Routine AdMediationManager::DelayCloseAds(Action<> callback) {
  return Framework::CallAfter(EndOfFrame(), std::move(callback));
}

// Whoever was waiting before is told that their ad is not coming.
void AdMediationManager::Await(Action<> complete, Action<> failed) {
  onComplete = std::move(complete);
  std::exchange(onFailed, std::move(failed))();
}

}  // namespace Ostrel
