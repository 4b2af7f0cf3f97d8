/*
 * Turns the JSON config file into a Settings. Load parses the file and passes each member to
 * ReadMember, which looks the name up in tables of member pointers, one for each kind of value,
 * and writes through the pointer it finds. A name that the file leaves out keeps its default,
 * while an unknown one is an error.
 */
#include "platform/settings.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/json_reader.h"
#include "engine/os/web_client.h"

namespace Ostrel {
namespace {

template <class T>
struct Member {
  std::string_view name;
  T Settings::*field;
};

// A new address belongs here and not in `kTexts`, because only this table's values go through
// IsSafeUrl.
constexpr Member<std::string> kAddresses[] = {
    {"content_url", &Settings::contentUrl},
    {"remote_config_url", &Settings::remoteConfigUrl},
    {"privacy_policy_url", &Settings::privacyPolicyUrl},
};

constexpr Member<std::string> kTexts[] = {
    {"ad_sdk_key", &Settings::adSdkKey},
    {"banner_ad_unit", &Settings::bannerAdUnit},
    {"interstitial_ad_unit", &Settings::interstitialAdUnit},
    {"rewarded_ad_unit", &Settings::rewardedAdUnit},
    {"app_open_ad_unit", &Settings::appOpenAdUnit},
    {"second_app_open_ad_unit", &Settings::secondAppOpenAdUnit},
    {"second_interstitial_ad_unit", &Settings::secondInterstitialAdUnit},
};

constexpr Member<bool> kSwitches[] = {
    {"store_update_available", &Settings::storeUpdateAvailable},
    {"ads_available", &Settings::adsAvailable},
};

// Null means that the name isn't in this table, which sends ReadMember on to the next one. The
// result points into `settings`, so it is good only as long as that object.
template <class T, size_t kCount>
T* FieldNamed(std::string_view name, const Member<T> (&members)[kCount], Settings& settings) {
  const auto found = std::ranges::find(members, name, &Member<T>::name);
  return found == std::end(members) ? nullptr : &(settings.*found->field);
}

void ReadMember(std::string_view name, const JsonReader& value, Settings& settings) {
  if (std::string* address = FieldNamed(name, kAddresses, settings)) {
    *address = value.String();
    if (!IsSafeUrl(*address)) value.Fail("expected an https address, or http to this machine");
  } else if (std::string* text = FieldNamed(name, kTexts, settings)) {
    *text = value.String();
  } else if (bool* flag = FieldNamed(name, kSwitches, settings)) {
    *flag = value.Bool();
  } else if (name == "network_country") {
    // Stands outside the tables because the field is an optional, which a `Member<std::string>`
    // can't point to.
    settings.networkCountry = value.String();
  } else {
    value.Fail("there is no such setting");
  }
}

}  // namespace

Settings Settings::Load(const Path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error(fmt::format("Cannot read the config file {}", file.native()));

  const JsonReader config = JsonReader::Parse(*text, file);
  Settings settings;
  for (const std::string& name : config.MemberNames()) ReadMember(name, config[name], settings);
  // An empty address stays empty instead of becoming a lone slash, and one that already ends in a
  // slash gets no second.
  if (!settings.contentUrl.empty() && !settings.contentUrl.ends_with('/')) {
    settings.contentUrl += '/';
  }
  return settings;
}

}  // namespace Ostrel
