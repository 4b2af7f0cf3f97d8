#pragma once

#include <string>

namespace Ostrel {

class Telephony {
 public:
  virtual ~Telephony() = default;

  // The country of the network that the device is on, such as "gb". Throws if it can't be found.
  virtual std::string NetworkCountry() const = 0;
};

}  // namespace Ostrel
