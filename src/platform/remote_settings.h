#pragma once

#include <string>
#include <string_view>

#include "engine/core/action.h"

namespace Ostrel {

// Values that the game's owners can change without shipping a new version.
class RemoteSettings : public Tracked {
 public:
  virtual ~RemoteSettings() = default;

  // Always asks the server. Tells on the main thread whether it succeeded.
  virtual void Fetch(Action<bool> onDone) = 0;
  // Makes the fetched values the ones that are read.
  virtual void Activate() = 0;

  // A key that the server doesn't define reads as false, 0 or the empty text. A value that it
  // gives but that is no number reads as NaN, and as false unless it is a switch.
  virtual bool GetBool(std::string_view key) const = 0;
  virtual double GetNumber(std::string_view key) const = 0;
  virtual std::string GetText(std::string_view key) const = 0;
};

}  // namespace Ostrel
