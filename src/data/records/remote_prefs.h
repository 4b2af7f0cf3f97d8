#pragma once

#include <string>
#include <vector>

#include "framework/storage/base_prefs.h"
#include "data/keys.h"

namespace Ostrel {

// The last remote settings fetched, each under the name of its remote key. Times are in seconds.
struct RemotePrefs : Framework::BasePrefs {
  std::vector<std::string> ads_native_ids;
  bool enable_trick_native_ads = false;
  int time_start_trick_native_ads = 85;
  int time_trick_native_ads = 85;
  std::vector<std::string> open_ads_ids = AdsKeys::openAdsID;
  std::vector<std::string> open_ads_interstitial_ids = AdsKeys::openAdsInterstitialID;
  int percent_show_open_ads_inter = 100;
  int time_inter_gameover = 90;
  int time_inter_ad_break = 90;
  int level_show_inter = 1;
  int time_inter_trap = 60;
  int time_inter_default = 60;

  // These start afresh at every load: they act only in a run whose fetch succeeded.
  std::vector<std::string> lst_version_need_force_update;
  float ad_impression_multiply_1 = 1;
  float ad_impression_multiply_2 = 1;
  float ad_impression_multiply_3 = 1;
  float ad_impression_multiply_4 = 1;
  int OnSecondAdNetwork = 0;

  // Mends, as they arrive, the values that no rule can use: an interval below 0 takes its default,
  // as does a multiplier that is NaN, below 0 or above kMostMultiplier, and a -0 becomes 0. A 0
  // stays, since the server gives it for a key it lacks.
  void MendRemoteValues();

  void OnLoad() override;
  void Serialize(Framework::Archive& archive) override;

  // A report of ad revenue is scaled by no more than this.
  static constexpr float kMostMultiplier = 100;
};

}  // namespace Ostrel
