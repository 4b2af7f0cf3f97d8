/*
 * Serves settings from a downloaded JSON object in two stages. Fetch hands the body to Accept,
 * which fills `fetched`, while the getters read `active`, so new values stay unseen until Activate
 * copies them. A refused body leaves the earlier values in place.
 */
#include "platform/local/web_remote_settings.h"

#include <cmath>
#include <limits>

#include "engine/os/device.h"

namespace Ostrel {
namespace {

constexpr size_t kMaxBytes = 64 * 1024;

// What a text spells, and any other value as it is.
Json Unquoted(const Json& value) {
  const std::string* text = value.AsString();
  // A text that is no JSON, such as "abc", becomes null, which GetNumber then turns into NaN.
  return text ? Json::TryParse(*text).value_or(Json()) : value;
}

}  // namespace

void WebRemoteSettings::Fetch(Action<bool> onDone) {
  Device::Get().web.Get({settings.remoteConfigUrl, kMaxBytes},
                        {*this, [this, onDone](const WebResponse& response) {
                           onDone(response.Succeeded() && Accept(response.body));
                         }});
}

bool WebRemoteSettings::Accept(std::string_view body) {
  std::optional<Json> values = Json::TryParse(body);
  if (!values || !values->IsObject()) return false;
  fetched = std::move(*values);
  return true;
}

bool WebRemoteSettings::GetBool(std::string_view key) const {
  if (const std::optional<bool> flag = Unquoted(active[key]).AsBool()) return *flag;
  const double number = GetNumber(key);
  // NaN differs from 0, so without the second test a value that is no number would read as true.
  return number != 0 && !std::isnan(number);
}

double WebRemoteSettings::GetNumber(std::string_view key) const {
  const Json* value = active.Find(key);
  if (!value) return 0;
  return Unquoted(*value).AsNumber().value_or(std::numeric_limits<double>::quiet_NaN());
}

std::string WebRemoteSettings::GetText(std::string_view key) const {
  const Json& value = active[key];
  if (value.IsNull()) return "";
  return value.AsString() ? *value.AsString() : value.Dump();
}

}  // namespace Ostrel
