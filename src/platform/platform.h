#pragma once

#include <memory>

#include "engine/scene/world.h"
#include "platform/ad_network.h"
#include "platform/analytics.h"
#include "platform/app_store.h"
#include "platform/remote_settings.h"
#include "platform/settings.h"
#include "platform/social_network.h"
#include "platform/telephony.h"

namespace Ostrel {

// How the local ad networks get their ads on screen. The cards are screens, which lie in a layer
// above, so app/ fills these in.
class AdDisplay : public System {
 public:
  static AdDisplay& Get() { return World::Use<AdDisplay>(); }

  // Shows a full-screen ad and calls back once it is closed. Unset, an ad closes at once.
  Action<AdFormat, Action<>> showCard;
  Action<bool, const BannerOptions&> showBanner;
};

// A phone's outside services. Each starts as a local provider; a real SDK, or a test's stand-in,
// takes its place before the first scene loads.
class Platform : public System {
 public:
  static Platform& Get() { return World::Use<Platform>(); }

  Platform();

  Settings settings;

  std::unique_ptr<AdNetwork> mediation;
  std::unique_ptr<AdNetwork> secondAdNetwork;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<RemoteSettings> remoteSettings;
  std::unique_ptr<AppStore> store;
  std::unique_ptr<SocialNetwork> social;
  std::unique_ptr<Telephony> telephony;
};

}  // namespace Ostrel
