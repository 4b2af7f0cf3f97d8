/*
 * Keeps the remotely set ad values within usable bounds. MendRemoteValues corrects negative
 * intervals and multipliers out of range, while OnLoad fills in what a save left empty and drops
 * what must not outlast a run. Both take their replacements from a default-constructed
 * RemotePrefs, so the defaults stand only in the class itself. The member pointer tables let one
 * loop treat all fields of a kind alike.
 */
#include "data/records/remote_prefs.h"

#include "framework/storage/archive.h"

namespace Ostrel {

using Framework::Archive;

namespace {

struct Interval {
  int RemotePrefs::*field;
  // Set back to its default by a load when it is 0 or less. The one that is not keeps a 0 from
  // the server until a later fetch.
  bool resetByLoad;
};

// An interval added to the record is mended only if it is listed here as well.
constexpr Interval kIntervals[] = {{&RemotePrefs::time_inter_gameover, true},
                                   {&RemotePrefs::time_inter_ad_break, true},
                                   {&RemotePrefs::time_inter_trap, true},
                                   {&RemotePrefs::time_inter_default, false}};

constexpr float RemotePrefs::*kMultipliers[] = {
    &RemotePrefs::ad_impression_multiply_1, &RemotePrefs::ad_impression_multiply_2,
    &RemotePrefs::ad_impression_multiply_3, &RemotePrefs::ad_impression_multiply_4};

}  // namespace

void RemotePrefs::MendRemoteValues() {
  const RemotePrefs defaults;
  for (const Interval& interval : kIntervals) {
    // Unlike a load, this lets 0 stand: a time_inter_gameover of -5 gets its default at once,
    // while a 0 lasts until the next load.
    if (this->*interval.field < 0) this->*interval.field = defaults.*interval.field;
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
  for (const Interval& interval : kIntervals) {
    if (interval.resetByLoad && this->*interval.field <= 0) {
      this->*interval.field = defaults.*interval.field;
    }
  }
  // From here on the saved values are discarded whatever they were, so each run starts from the
  // defaults until these fields are set again.
  lst_version_need_force_update.clear();
  for (const auto multiplier : kMultipliers) this->*multiplier = defaults.*multiplier;
  OnSecondAdNetwork = 0;
}

// Also writes the fields that OnLoad resets, so finding them in a save does not mean that they
// survive a load.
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
