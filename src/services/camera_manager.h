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

}  // namespace Ostrel
