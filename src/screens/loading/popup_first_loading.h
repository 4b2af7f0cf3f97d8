#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/popups/popup.h"

namespace Ostrel {

// Holds a scene back behind a bar that fills in a fixed time.
class PopupFirstLoading : public Framework::Popup<PopupFirstLoading> {
 public:
  // It is for `onLoaded` to let the scene in; without one that happens as the bar is full.
  static void Show(std::string sceneKey, Action<SceneLoad> onLoaded);

  void Init() override;

  float duration = 4;
  Ref<ui::Label> txtLoading;
  Ref<Object> objLoading;
  Ref<ui::Image> imgLoadingHighlight;
  Ref<ui::Image> imgProgress;

 private:
  void OnFilled();

  std::string sceneKey;
  Action<SceneLoad> onLoaded;
  SceneLoad async;
};

// The same cycling "Loading..." for a label of any other screen.
class PopupFirstLoadingDelay : public Component {
 public:
  void OnFirstFrame() override;

  Ref<ui::Label> txtLoading;
};

}  // namespace Ostrel
