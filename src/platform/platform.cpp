/*
 * Gives Platform a local provider for each service. Members are built in the order the class
 * declares them, so `settings` must stay declared ahead of the providers that keep a reference to
 * it; destroyed in reverse order, it also outlasts them.
 */
#include "platform/platform.h"

#include "platform/local/analytics_file.h"
#include "platform/local/house_ads.h"
#include "platform/local/local_services.h"
#include "platform/local/web_remote_settings.h"

namespace Ostrel {

Platform::Platform()
    : mediation(std::make_unique<HouseAds>("Ostrel_House", settings, AdDisplay::Get())),
      secondAdNetwork(std::make_unique<HouseAds>("Ostrel_Second", settings, AdDisplay::Get())),
      analytics(std::make_unique<AnalyticsFile>()),
      remoteSettings(std::make_unique<WebRemoteSettings>(settings)),
      store(std::make_unique<LocalStore>(settings)),
      social(std::make_unique<LocalSocialNetwork>()),
      telephony(std::make_unique<LocaleTelephony>(settings)) {}

}  // namespace Ostrel
