/*
 * Tables pair each remote key with the record member it fills, and CopyRemoteValues walks them, so
 * another setting of a kind already here needs only a member and a row. Numbers and the switch are
 * overwritten on each call, while a list is replaced only once it has parsed and fits its limits.
 * The record mends itself at the end.
 */
#include "services/analytics/remote_values.h"

#include <limits>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace Ostrel {
namespace {

template <class T>
struct Key {
  const char* name;
  // A pointer to member, so the constant tables can name a field without being tied to one record.
  T RemotePrefs::*field;
};

constexpr Key<int> kWholeNumbers[] = {
    {"time_trick_native_ads", &RemotePrefs::time_trick_native_ads},
    {"time_start_trick_native_ads", &RemotePrefs::time_start_trick_native_ads},
    {"time_inter_gameover", &RemotePrefs::time_inter_gameover},
    {"time_inter_ad_break", &RemotePrefs::time_inter_ad_break},
    {"level_show_inter", &RemotePrefs::level_show_inter},
    {"time_inter_trap", &RemotePrefs::time_inter_trap},
    {"time_inter_default", &RemotePrefs::time_inter_default},
    {"OnSecondAdNetwork", &RemotePrefs::OnSecondAdNetwork},
};

constexpr Key<float> kMultipliers[] = {
    {"ad_impression_multiply_1", &RemotePrefs::ad_impression_multiply_1},
    {"ad_impression_multiply_2", &RemotePrefs::ad_impression_multiply_2},
    {"ad_impression_multiply_3", &RemotePrefs::ad_impression_multiply_3},
    {"ad_impression_multiply_4", &RemotePrefs::ad_impression_multiply_4},
};

// Its text is a JSON object that holds the list as `member`.
struct ListKey : Key<std::vector<std::string>> {
  const char* member;
  // Both limits are inclusive: 2 and 2 accept exactly two ids, 1 alone accepts one or more, and 0
  // lets an empty list replace the record's.
  size_t shortest;
  size_t longest = std::numeric_limits<size_t>::max();
};

constexpr ListKey kLists[] = {
    {{"ads_native_ids", &RemotePrefs::ads_native_ids}, "ads_ids", 2, 2},
    {{"open_ads_ids", &RemotePrefs::open_ads_ids}, "ads_ids", 1},
    {{"open_ads_interstitial_ids", &RemotePrefs::open_ads_interstitial_ids}, "ads_ids", 1},
    {{"lst_version_need_force_update", &RemotePrefs::lst_version_need_force_update},
     "lst_version_name",
     0},
};

// Nullopt means "keep the record's list", which differs from an empty list. An error part way
// through drops the items already read, so the result is whole or absent.
std::optional<std::vector<std::string>> ReadList(const std::string& text, const ListKey& key) {
  if (text.empty()) return std::nullopt;
  try {
    const JsonReader items = JsonReader::Parse(text, key.name)[key.member];
    if (!items.Exists()) return std::nullopt;
    std::vector<std::string> list;
    for (const JsonReader& item : items.Items()) list.push_back(item.String());
    return list;
  } catch (const JsonError& error) {
    Log::Error("Ignoring the remote setting {}", error.what());
    return std::nullopt;
  }
}

float ToFloat(double value) {
  // Casting a double outside float's range is undefined, so 1e39 is first brought down to about
  // 3.4e38.
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

}  // namespace

void CopyRemoteValues(const RemoteSettings& remote, RemotePrefs& prefs) {
  prefs.enable_trick_native_ads = remote.GetBool("enable_trick_native_ads");
  for (const auto& key : kWholeNumbers) prefs.*key.field = ToInt(remote.GetNumber(key.name));
  for (const ListKey& key : kLists) {
    const auto list = ReadList(remote.GetText(key.name), key);
    if (list && list->size() >= key.shortest && list->size() <= key.longest) {
      prefs.*key.field = *list;
    }
  }
  for (const auto& key : kMultipliers) prefs.*key.field = ToFloat(remote.GetNumber(key.name));
  // Has to come last, to see every value copied above.
  prefs.MendRemoteValues();
}

}  // namespace Ostrel
