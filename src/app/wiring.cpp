#include "app/wiring.h"

#include "data/data_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/screen_openers.h"

namespace Ostrel {
namespace {

void ConnectRecords() {
  DataManager& data = DataManager::Instance();
  data.reportLevel = [](int level) { AnalyticsManager::Instance().LogEventProperties_Level(level); };
  data.showToast = [](const std::string& text) { ScreenOpeners::Get().notification(text); };
}

void ConnectScreens() {
  ScreenOpeners& open = ScreenOpeners::Get();
  open.firstLoading = [](const std::string& scene, Action<SceneLoad> onLoaded) {
    onLoaded(Scenes::Load(scene, Scenes::Activation::Held));
  };
}

}  // namespace

void RegisterTemplates() {}

void ConnectLayers() {
  ConnectRecords();
  ConnectScreens();
}

}  // namespace Ostrel
