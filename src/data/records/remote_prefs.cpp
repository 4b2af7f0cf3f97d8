#include "data/records/remote_prefs.h"

#include "framework/storage/archive.h"

namespace Ostrel {

using Framework::Archive;

namespace {

// The intervals that a load sets back to their defaults.
constexpr int RemotePrefs::*kMendedIntervals[] = {&RemotePrefs::time_inter_gameover,
                                                  &RemotePrefs::time_inter_ad_break,
                                                  &RemotePrefs::time_inter_trap};

// Those and the one that keeps a 0 from the server until a later fetch.
constexpr int RemotePrefs::*kIntervals[] = {
    &RemotePrefs::time_inter_gameover, &RemotePrefs::time_inter_ad_break,
    &RemotePrefs::time_inter_trap, &RemotePrefs::time_inter_default};

constexpr float RemotePrefs::*kMultipliers[] = {
    &RemotePrefs::ad_impression_multiply_1, &RemotePrefs::ad_impression_multiply_2,
    &RemotePrefs::ad_impression_multiply_3, &RemotePrefs::ad_impression_multiply_4};

}  // namespace

void RemotePrefs::MendRemoteValues() {
  const RemotePrefs defaults;
  for (const auto interval : kIntervals) {
    if (this->*interval < 0) this->*interval = defaults.*interval;
  }
  for (const auto multiplier : kMultipliers) {
    float& value = this->*multiplier;
    // Also NaN, which a value that is no number reads as.
    if (!(value >= 0 && value <= kMostMultiplier)) value = defaults.*multiplier;
    // -0 is 0, yet would have each report written as -0.0.
    if (value == 0) value = 0;
  }
}

void RemotePrefs::OnLoad() {
  const RemotePrefs defaults;
  for (const auto ids : {&RemotePrefs::open_ads_ids, &RemotePrefs::open_ads_interstitial_ids}) {
    if ((this->*ids).empty()) this->*ids = defaults.*ids;
  }
  for (const auto interval : kMendedIntervals) {
    if (this->*interval <= 0) this->*interval = defaults.*interval;
  }
  lst_version_need_force_update.clear();
  for (const auto multiplier : kMultipliers) this->*multiplier = defaults.*multiplier;
  OnSecondAdNetwork = 0;
}

void RemotePrefs::Serialize(Archive& archive) {
  archive.Member("ads_native_ids", ads_native_ids);
  archive.Member("enable_trick_native_ads", enable_trick_native_ads);
  archive.Member("time_start_trick_native_ads", time_start_trick_native_ads);
  archive.Member("time_trick_native_ads", time_trick_native_ads);
  archive.Member("open_ads_ids", open_ads_ids);
  archive.Member("open_ads_interstitial_ids", open_ads_interstitial_ids);
  archive.Member("percent_show_open_ads_inter", percent_show_open_ads_inter);
  archive.Member("time_inter_gameover", time_inter_gameover);
  archive.Member("lst_version_need_force_update", lst_version_need_force_update);
  archive.Member("time_inter_ad_break", time_inter_ad_break);
  archive.Member("level_show_inter", level_show_inter);
  archive.Member("time_inter_trap", time_inter_trap);
  archive.Member("time_inter_default", time_inter_default);
  archive.Member("ad_impression_multiply_1", ad_impression_multiply_1);
  archive.Member("ad_impression_multiply_2", ad_impression_multiply_2);
  archive.Member("ad_impression_multiply_3", ad_impression_multiply_3);
  archive.Member("ad_impression_multiply_4", ad_impression_multiply_4);
  archive.Member("OnSecondAdNetwork", OnSecondAdNetwork);
}

}  // namespace Ostrel
