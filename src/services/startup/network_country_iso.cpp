/*
 * Asks the platform's telephony for the country, and turns a thrown std::exception into a log line
 * and the fallback StringKeys::us.
 */
#include "services/startup/network_country_iso.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "data/keys.h"

namespace Ostrel::NetworkCountryIso {

std::string GetNetworkCountryIso() {
  try {
    return Platform::Get().telephony->NetworkCountry();
  } catch (const std::exception& error) {
    Log::Error("Error getting network country ISO: {}", error.what());
    return StringKeys::us;
  }
}

}  // namespace Ostrel::NetworkCountryIso
