#pragma once

#include "engine/core/json.h"
#include "platform/remote_settings.h"
#include "platform/settings.h"

namespace Ostrel {

// Remote settings from one JSON object of key to value at the configured address. A value may be
// written in its own type or as a text: 90 and "90" read alike.
class WebRemoteSettings : public RemoteSettings {
 public:
  explicit WebRemoteSettings(const Settings& settings) : settings(settings) {}

  void Fetch(Action<bool> onDone) override;
  void Activate() override { active = fetched; }

  bool GetBool(std::string_view key) const override;
  double GetNumber(std::string_view key) const override;
  std::string GetText(std::string_view key) const override;

  // Takes a server's answer as the fetched values. False if it is no JSON object.
  bool Accept(std::string_view body);

 private:
  const Settings& settings;
  Json fetched;
  Json active;
};

}  // namespace Ostrel
