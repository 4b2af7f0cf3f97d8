#pragma once

#include "framework/events/singleton.h"

namespace Ostrel {

// Holds the race camera for whoever must switch it off or hang lights under it.
class CameraManager : public Framework::SingletonNormal<CameraManager> {
 public:
  void SetActive(bool value) { objCamera->SetActive(value); }
  Ref<Object> ObjCamera() const { return objCamera; }
  Ref<Object> GetLightParent() const { return objCamera; }

  Ref<Object> objCamera;
};

// Hides the race camera for as long as its own object is active.
class CheckActiveCamera : public Component {
  void OnActivated() override { ShowRaceCamera(false); }
  void OnDeactivated() override { ShowRaceCamera(true); }

  static void ShowRaceCamera(bool shown) {
    if (const auto manager = CameraManager::Instance()) manager->SetActive(shown);
  }
};

}  // namespace Ostrel
