#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/core/action.h"

namespace Ostrel {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

class Analytics : public Tracked {
 public:
  virtual ~Analytics() = default;

  // Answers on the main thread with what the service lacks, or with nothing when it is available.
  virtual void CheckDependencies(Action<const std::optional<std::string>&> onChecked) = 0;

  virtual void LogEvent(const std::string& name,
                        std::span<const AnalyticsParameter> parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace Ostrel
