#pragma once

#include <string>

#include "platform/ad_network.h"
#include "framework/events/singleton.h"

namespace Ostrel {

// The only code that talks to the ad mediation. It keeps an interstitial and a rewarded video
// loaded, and holds the one clock that spaces all interstitials.
class AdMediationManager : public Framework::SingletonDontDestroy<AdMediationManager> {
 public:
  void OnFirstFrame() override;

  // `onComplete` runs when the ad closes, and `onFailed` if it turns out that none will. The two
  // kinds share these, so a request takes over from the one before.
  void ShowInterstitialAd(const std::string& adUnitId, Action<> onComplete, Action<> onFailed = {});
  void ShowRewardedAd(const std::string& adUnitId, Action<> onComplete);
  // Calls back when the ad is dismissed, or at once if there is none to show.
  void ShowOpenAds(Action<> callback);

  bool InterstitialAvailable(const std::string& adUnitId) const;
  bool RewardedAvailable(const std::string& adUnitId) const;
  void LoadInterstitial(const std::string& adUnitId);
  void LoadRewardedAd(const std::string& adUnitId);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);

  // Whether an interstitial is ready and the placement's interval has passed. A yes restarts the
  // clock for every placement.
  bool IsShowPopupGameOver(const std::string& adUnitId);
  bool IsShowPopupAdsCollisionToTrap(const std::string& adUnitId);
  bool IsShowPopupDefault(const std::string& adUnitId);
  bool IsShowPopupAdsBreak(const std::string& adUnitId);
  void ResetCurrentTime() { currentTime = Time::Now(Timeline::Real); }
  void ResetTimeShowPopup() { ResetCurrentTime(); }

  void SetShowingAds(bool isShowing) { adsIsShowing = isShowing; }

  // For StartRoutine: after some game time, and at the end of the frame.
  static Routine DelayCallback(float time, Action<> callback);
  static Routine DelayCloseAds(Action<> callback);

  // From showing an interstitial or a video until a little after it closes.
  bool adsIsShowing = false;
  Color bannerColor = kClear;

 private:
  // One of the two kinds of ad that are kept loaded.
  struct Supply {
    AdFormat format;
    int retryAttempt = 0;
    // Who serves the ad that was loaded last, in lower case.
    std::string network;
  };

  void KeepLoaded(Supply& supply);
  void OnLoaded(Supply& supply, const AdInfo& info);
  Routine RetryLoad(Supply& supply, std::string adUnitId);
  void OnDisplayFailed(Supply& supply, const AdInfo& info);
  void OnHidden(Supply& supply, const AdInfo& info);
  void Close(AdFormat format, const std::string& adUnitId);
  void OnAppOpenDismissedEvent(const AdInfo& info);

  void Await(Action<> complete, Action<> failed);
  void GiveUp() { Await(nullptr, nullptr); }
  bool IntervalPassed(const std::string& adUnitId, int seconds);

  Supply interstitial{AdFormat::Interstitial};
  Supply rewarded{AdFormat::Rewarded};
  Action<> onComplete;
  Action<> onFailed;
  Action<> OnCompleteOpen;
  // In real time.
  double currentTime = 0;
};

}  // namespace Ostrel
