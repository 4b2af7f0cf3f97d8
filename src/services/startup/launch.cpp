/*
 * Takes the game through two held scene loads. The boot scene starts loading the first scene, and
 * the mediation SDK's event releases it. There the loading screen hands back the race scene's
 * load, an open ad follows through one of two managers, and the ad's callback starts the routine
 * that releases the race.
 */
#include "services/startup/launch.h"

#include "engine/core/log.h"
#include "engine/os/device.h"
#include "platform/platform.h"
#include "data/data_manager.h"
#include "data/keys.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/app_open_ads_manager.h"
#include "services/screen_openers.h"
#include "services/startup/force_update_manager.h"

namespace Ostrel {

void PrivacyPolicy::OnFirstFrame() {
  Device::Get().screenSleeps = false;
  async = Scenes::Load(SceneKeys::FirstScene, Scenes::Activation::Held);

  Platform& platform = Platform::Get();
  // Listening comes first, so an SDK that reports from within Initialize is still heard.
  platform.mediation->initialized.AddListener({*this, &PrivacyPolicy::OnSdkInitialized});
  platform.mediation->Initialize(platform.settings.adSdkKey);
}

void PrivacyPolicy::OnSdkInitialized() {
  Log::Error("The mediation SDK is initialized");
  async.AllowActivation();
}

void UIFirstScene::OnFirstFrame() {
  ScreenOpeners::Get().firstLoading(SceneKeys::GamePlay, {*this, &UIFirstScene::OnLoaded});
}

void UIFirstScene::OnLoaded(SceneLoad raceScene) {
  const auto enter = [this, raceScene](auto...) { StartRoutine(Enter(raceScene)); };
  if (Progress().RemotePrefs.OnSecondAdNetwork == 1) {
    AppOpenAdsManager::Instance().ShowOpenAds({*this, enter});
  } else {
    AdMediationManager::Instance().ShowOpenAds({*this, enter});
  }
}

Routine UIFirstScene::Enter(SceneLoad raceScene) {
  // An ad break that has just begun would go with this scene, and leave time stopped for good.
  co_await WaitUntil([] { return Time::Scale() > 0; });
  // Read after the wait, since an update can be forced while the ad is up.
  if (!ForceUpdateManager::Instance().active) raceScene.AllowActivation();
}

}  // namespace Ostrel
