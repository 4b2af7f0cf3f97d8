#pragma once

#include <optional>
#include <string>

#include "engine/os/files.h"

namespace Ostrel {

// What the config file can set. With these defaults the game is offline and complete.
struct Settings {
  // Throws std::runtime_error with one line that names the file and what is wrong in it.
  static Settings Load(const Path& file);

  // The content server's map folder, ending in a slash.
  std::string contentUrl;
  std::string remoteConfigUrl;
  std::string privacyPolicyUrl = "https://ostrel.example/privacy";

  // Unset, the system's locale decides.
  std::optional<std::string> networkCountry;
  bool storeUpdateAvailable = false;
  bool adsAvailable = true;

  // The ad accounts. The local provider takes any key, and the key is never logged.
  std::string adSdkKey;
  std::string bannerAdUnit = "5b1e07c49a3d82f6";
  std::string interstitialAdUnit = "c83f6d20e5749b1a";
  std::string rewardedAdUnit = "2a94e1b7f06c5d38";
  std::string appOpenAdUnit = "e67c3598b2d10af4";
  std::string secondAppOpenAdUnit = "ad-unit-4021957730164482/5180236947";
  std::string secondInterstitialAdUnit = "ad-unit-4021957730164482/7704915823";
};

}  // namespace Ostrel
