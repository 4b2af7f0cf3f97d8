/*
 * Holds the builders of the three scenes and registers each under its key. Registering builds
 * nothing, but it has to happen before a scene is loaded by that key. The first scene and the race
 * scene each make a canvas and popup manager of their own, while the boot scene only starts
 * services and adds the privacy policy.
 */
#include "app/scenes.h"

#include "engine/scene/scenes.h"
#include "engine/ui/builder.h"
#include "framework/popups/popup_manager.h"
#include "data/keys.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/app_open_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/manager.h"
#include "services/startup/force_update_manager.h"
#include "services/startup/launch.h"
#include "services/startup/social_sdk_manager.h"
#include "car_model/stage/car_ui_manager.h"
#include "screens/ads/banner.h"
#include "screens/offers/no_ads_button.h"
#include "race/flow/game_play.h"
#include "race/maps/map_manager.h"

namespace Ostrel {
namespace {

// The services that have work of their own from the start. The others come on first use.
void StartServices() {
  // These calls are made for their effect: asking for the instance brings the service to life, and
  // the result is not needed.
  AnalyticsManager::Instance();
  SocialSdkManager::Instance();
  AdMediationManager::Instance();
  ForceUpdateManager::Instance();
  AppOpenAdsManager::Instance();
  Manager::Instance();
  MapManager::Instance();
}

void BuildBootScene() {
  StartServices();
  Object::Create("PrivacyPolicy").Add<PrivacyPolicy>();
}

// Returns the canvas of the screens.
ui::Builder AddPopupManager() {
  const ui::Builder canvas = ui::Canvas::Create("Canvas").GetObject();
  auto& manager = canvas.Layer("Popups").Add<Framework::PopupManager>();
  // Sub-popups get a layer apart from the popups on the same canvas, and the manager has to be
  // told which.
  manager.subPopupManager = canvas.Layer("SubPopups").GetObject();
  return canvas;
}

void BuildFirstScene() {
  AddPopupManager();
  Object::Create("UIFirstScene").Add<UIFirstScene>();
}

void BuildGamePlayScene() {
  // The popup manager is made first, as the button is built on the canvas that this returns.
  BuildNoAdsButton(AddPopupManager());
  BuildBannerSlot(Object::Create("BannerManager"));
  BuildGarageStage();
  BuildRace();
}

}  // namespace

void RegisterScenes() {
  Scenes::Register(SceneKeys::Boot, BuildBootScene);
  Scenes::Register(SceneKeys::FirstScene, BuildFirstScene);
  Scenes::Register(SceneKeys::GamePlay, BuildGamePlayScene);
}

}  // namespace Ostrel
