#include "framework/storage/archive.h"

#include <limits>

namespace Ostrel::Framework {

void Archive::FromJson(const Json& json, bool& value) { value = json.AsBool().value_or(value); }

void Archive::FromJson(const Json& json, int& value) {
  if (const auto number = json.AsInteger()) value = ToInt(static_cast<double>(*number));
}

void Archive::FromJson(const Json& json, int64_t& value) {
  value = json.AsInteger().value_or(value);
}

void Archive::FromJson(const Json& json, float& value) {
  const auto number = json.AsNumber();
  if (number && std::abs(*number) <= std::numeric_limits<float>::max()) {
    value = static_cast<float>(*number);
  }
}

void Archive::FromJson(const Json& json, std::string& value) {
  if (const std::string* text = json.AsString()) value = *text;
}

void Archive::FromJson(const Json& json, Color& value) {
  std::vector<float> channels;
  FromJson(json, channels);
  if (channels.size() == 4) value = {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Ostrel::Framework
