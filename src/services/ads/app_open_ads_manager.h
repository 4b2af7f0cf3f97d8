#pragma once

#include <string>
#include <vector>

#include "platform/ad_network.h"
#include "framework/events/singleton.h"

namespace Ostrel {

// The second ad network's ad at launch: an interstitial or an app-open ad, by a remote percentage.
// Each kind works through its list of units until one loads.
class AppOpenAdsManager : public Framework::SingletonDontDestroy<AppOpenAdsManager> {
 public:
  void OnFirstFrame() override;

  // Calls back exactly once: with true when the ad closes, or with false if none is shown.
  void ShowOpenAds(Action<bool> onComplete);
  void SetActiveForeground() { ActiveForeground = true; }

  bool IsAdAvailable() const { return true; }
  void ShowAdIfAvailable();

  void OnLoadAdsDefault(bool isResetID);
  void AppOpenAdsLoadFailed();
  // False, with an empty id, past the end of the list.
  bool GetOpenAdsID(std::string& id) const;

  void OnLoadOpenAds_Interstitial();
  // The next interstitial unit. Past the end it gives false, and then starts over.
  bool GetBannerID(std::string& id);

  static Routine DelayEndOfFrameRealTime(Action<> callback);

  bool ActiveForeground = false;
  std::vector<std::string> appOpenAdsIDs;
  int maxTimesLoadOpenAds = 3;

 private:
  void OnRemoteCompleted();
  void StartLoading();
  bool ShowIfReady(AdFormat format, const std::string& unit);
  void Finish(bool shown);

  Action<bool> OnComplete;
  bool isShowingAd = false;
  int currentTimesLoadOpenAds = 0;
  size_t currentAppOpenAdsID = 0;
  size_t currentInterID = 0;
  bool isLoading_Inter = false;
  std::string interstitialUnit;
};

}  // namespace Ostrel
