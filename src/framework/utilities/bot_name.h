#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Ostrel::Framework {

class BotName {
 public:
  // Two calls may give the same name.
  static std::string GetRandomBotName();

  static const std::array<std::string_view, 160> botName;
};

}  // namespace Ostrel::Framework
