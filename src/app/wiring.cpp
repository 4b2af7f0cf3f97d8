#include "app/wiring.h"

#include "platform/platform.h"
#include "framework/widgets/ui_button.h"
#include "data/data_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio_manager.h"
#include "services/screen_openers.h"
#include "screens/ads/ad_card.h"
#include "screens/ads/banner.h"
#include "screens/screen_templates.h"
#include "screens/tutorial/popup_tutorial.h"
#include "race/car/car_templates.h"
#include "race/track/map_builder.h"
#include "race/traps/catalogue.h"

namespace Ostrel {
namespace {

void ConnectRecords() {
  DataManager& data = DataManager::Instance();
  data.reportLevel = [](int level) {
    AnalyticsManager::Instance().LogEventProperties_Level(level);
  };
  data.showToast = [](const std::string& text) { ScreenOpeners::Get().notification(text); };
}

void ConnectScreens() {
  ScreenOpeners& open = ScreenOpeners::Get();
  open.isTutorialOpen = [] { return static_cast<bool>(PopupTutorial::Instance); };
  open.firstLoading = [](const std::string& scene, Action<SceneLoad> onLoaded) {
    onLoaded(Scenes::Load(scene, Scenes::Activation::Held));
  };
}

void ConnectAds() {
  Platform::Get().adDisplay = {.showCard = &AdCard::Show, .showBanner = &ShowHouseBanner};
}

}  // namespace

void RegisterTemplates() {
  RegisterScreenTemplates();
  RegisterCarTemplates();
  RegisterCarEffectTemplates();
  RegisterMapTemplates();
  RegisterTrapTemplates();
}

void ConnectLayers() {
  Framework::UIButton::playClickSound = [] { AudioManager::Instance().PlayAudio_Button(); };
  ConnectRecords();
  ConnectScreens();
  ConnectAds();
}

}  // namespace Ostrel
