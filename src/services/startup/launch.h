#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

// The road from launch to the race scene.
namespace Ostrel {

// In the boot scene: starts the ad mediation, and moves on to the first scene once it is up.
class PrivacyPolicy : public Component {
 public:
  void OnFirstFrame() override;

 private:
  void OnSdkInitialized();

  SceneLoad async;
};

// In the first scene: the loading screen, the app-open ad, and then the race scene, unless an
// update is being forced.
class UIFirstScene : public Component {
 public:
  void OnFirstFrame() override;

 private:
  void OnLoaded(SceneLoad raceScene);
  static Routine Enter(SceneLoad raceScene);
};

}  // namespace Ostrel
