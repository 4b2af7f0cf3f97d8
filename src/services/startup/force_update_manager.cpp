/*
 * Matches the running version against a list from the remote settings once those have arrived. A
 * match leads to a query to the store, and a store with an update leads to stopped time and a
 * notice whose action opens the store page. Each stage starts the next through a callback, so the
 * first no ends the chain.
 */
#include "services/startup/force_update_manager.h"

#include "engine/core/text.h"
#include "engine/os/device.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"
#include "data/data_manager.h"
#include "data/events.h"
#include "data/keys.h"
#include "services/screen_openers.h"

namespace Ostrel {
namespace {

constexpr std::string_view kAllVersions = "all";

bool NamesThisVersion(std::string_view entry) {
  entry = Trimmed(entry);
  // Trimming both sides lets " all " match; a blank entry matches nothing.
  return !entry.empty() && (entry == kAllVersions || entry == Trimmed(Device::Get().appVersion));
}

}  // namespace

void ForceUpdateManager::OnFirstFrame() {
  Framework::Server::Get<OnRemoteCompleted>().AddListener(
      {*this, &ForceUpdateManager::CheckForceUpdate});
}

void ForceUpdateManager::CheckForceUpdate() {
  if (std::ranges::any_of(Progress().RemotePrefs.lst_version_need_force_update, NamesThisVersion)) {
    CheckForUpdateInStore({*this, &ForceUpdateManager::OnStoreChecked});
  }
}

void ForceUpdateManager::CheckForUpdateInStore(Action<bool> onComplete) {
  Platform::Get().store->CheckForUpdate({*this, [onComplete](const UpdateAnswer& answer) {
                                           // A failed query counts as no update, so the game goes
                                           // on.
                                           onComplete(answer.succeeded && answer.updateAvailable);
                                         }});
}

void ForceUpdateManager::OnStoreChecked(bool updateAvailable) {
  if (!updateAvailable) return;
  // Set before the notice is up, because UIFirstScene::Enter reads it to decide whether the race
  // scene may activate.
  active = true;
  Time::SetScale(0);
  StartRoutine(ShowNotice());
}

Routine ForceUpdateManager::ShowNotice() {
  // The store may answer before the ad mediation has started, and the boot scene has no screens.
  co_await WaitUntil([] { return Scenes::ActiveName() != SceneKeys::Boot; });
  ScreenOpeners::Get().forceUpdate({*this, &ForceUpdateManager::OpenStore});
}

void ForceUpdateManager::OpenStore() {
  Device::Get().OpenUrl("market://details?id=" + Device::Get().appIdentifier);
}

}  // namespace Ostrel
