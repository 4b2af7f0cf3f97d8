#pragma once

#include <string>

namespace Ostrel::NetworkCountryIso {

// The country of the device's network, or "us" when it can't be found.
std::string GetNetworkCountryIso();

}  // namespace Ostrel::NetworkCountryIso
