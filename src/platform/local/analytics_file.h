#pragma once

#include <cstdint>

#include "engine/core/json.h"
#include "platform/analytics.h"

namespace Ostrel {

// Writes each item as a line of analytics.jsonl in the data folder. Nothing leaves the machine.
class AnalyticsFile : public Analytics {
 public:
  // When the file would outgrow this, it becomes analytics.jsonl.1 and a new one begins.
  static constexpr uintmax_t kMaxBytes = 512 * 1024;

  void CheckDependencies(Action<const std::optional<std::string>&> onChecked) override;
  void LogEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  void Append(Json item);

  bool failing = false;
};

}  // namespace Ostrel
