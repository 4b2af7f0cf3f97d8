#pragma once

#include "framework/events/singleton.h"

namespace Ostrel {

// Stops a version that the remote settings have withdrawn, if the store has a newer one.
class ForceUpdateManager : public Framework::SingletonDontDestroy<ForceUpdateManager> {
 public:
  void OnFirstFrame() override;

  void CheckForceUpdate();
  void CheckForUpdateInStore(Action<bool> onComplete);
  void OpenStore();

  // An update is being forced. It stays so for the rest of the run.
  bool active = false;

 private:
  void OnStoreChecked(bool updateAvailable);
  Routine ShowNotice();
};

}  // namespace Ostrel
