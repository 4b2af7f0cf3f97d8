// The remote settings: the server's object of key to value, fetched by the analytics manager,
// copied into the progress for the managers that listen, and then saved and read as the next launch
// does.

#include "engine/core/log.h"
#include "platform/local/web_remote_settings.h"
#include "platform/platform.h"
#include "framework/storage/archive.h"
#include "data/data_manager.h"
#include "services/ads/app_open_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/startup/force_update_manager.h"
#include "fuzz_support.h"

using namespace Ostrel;

namespace {

// Answers the fetch with the fuzzer's input in place of the server's.
class AnsweredSettings : public WebRemoteSettings {
 public:
  AnsweredSettings(const Settings& settings, std::string_view answer)
      : WebRemoteSettings(settings), answer(answer) {}

  void Fetch(Action<bool> onDone) override { onDone(Accept(answer)); }

 private:
  std::string answer;
};

}  // namespace

// One world for all runs, since reading the design tables at each would cost the most.
World& Game() {
  static World world;
  static bool ready = false;
  if (!std::exchange(ready, true)) {
    Fuzz::StopTheClock();
    Device::Get().appVersion = "1.0.0";
    ForceUpdateManager::Instance();
    AppOpenAdsManager::Instance();
    Progress();
    world.RunFrame(1.0f / 60);
  }
  return world;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Log::Capture quiet;
  World& world = Game();
  Platform& platform = Platform::Get();
  platform.remoteSettings =
      std::make_unique<AnsweredSettings>(platform.settings, Fuzz::Text(data, size));
  RemotePrefs& remote = Progress().RemotePrefs;
  remote = {};
  AnalyticsManager::Instance().FetchRemoteConfig();
  for (int frame = 0; frame < 3; ++frame) world.RunFrame(1.0f / 60);

  // The record alone, as the whole progress is saved and loaded.
  const Json saved = Framework::Archive::Write(remote);
  remote = {};
  Framework::Archive::Read(Json::Parse(saved.Dump()), remote);
  remote.OnLoad();
  Fuzz::RequireNoFaults(world);
  return 0;
}
