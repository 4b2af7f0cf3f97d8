/*
 * Keeps analytics as lines of JSON in a local file. Events and properties both pass through
 * Append, which stamps the time, has MakeRoom check the size and then adds the line. Without a
 * data folder, items are dropped silently.
 */
#include "platform/local/analytics_file.h"

#include "engine/core/log.h"
#include "engine/os/device.h"

namespace Ostrel {
namespace {

std::error_code MakeRoom(const Path& file, size_t bytes) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  // A size that can't be read, as before the first write, counts as room enough.
  if (error || size + bytes <= AnalyticsFile::kMaxBytes) return {};
  // Replaces the previous ".1" file, so at most one older file is kept; if this fails, the item
  // isn't written.
  std::filesystem::rename(file, file.native() + ".1", error);
  return error;
}

}  // namespace

void AnalyticsFile::CheckDependencies(Action<const std::optional<std::string>&> onChecked) {
  // Answers through World::Post rather than inside this call, and reports nothing as lacking.
  World::Post({*this, [onChecked] { onChecked(std::nullopt); }});
}

void AnalyticsFile::LogEvent(const std::string& name,
                             std::span<const AnalyticsParameter> parameters) {
  Json values = Json::Members();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values.Set(parameter.name, value); }, parameter.value);
  }
  Append(Json().Set("event", name).Set("parameters", std::move(values)));
}

void AnalyticsFile::SetUserProperty(const std::string& name, const std::string& value) {
  Append(Json().Set("property", name).Set("value", value));
}

void AnalyticsFile::Append(Json item) {
  const Device& device = Device::Get();
  if (device.DataFolder().empty()) return;
  const Path file = device.DataFolder() / "analytics.jsonl";
  const std::string line = item.Set("time", device.clock.Now().ToString()).Dump() + '\n';

  std::error_code error = MakeRoom(file, line.size());
  if (!error) error = AppendToFile(file, line);
  // Once for each spell of trouble, not once for every item.
  if (error && !failing) Log::Error("Cannot write {}: {}", file.native(), error.message());
  failing = static_cast<bool>(error);
}

}  // namespace Ostrel
