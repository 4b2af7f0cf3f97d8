#pragma once

#include "engine/ui/label.h"
#include "framework/popups/popup.h"

namespace Ostrel {

// Warns of the ad that follows, and closes by itself even while game time stands still.
class PopupAdsBreak : public Framework::Popup<PopupAdsBreak> {
 public:
  static constexpr float kSeconds = 2.5f;

  static void Show(Action<> onClose);

  void Init() override;
  void ButtonClose();

 private:
  Action<> onClose;
  Tween timer;
};

class PopupForceUpdate : public Framework::Popup<PopupForceUpdate> {
 public:
  static void Show(Action<> onUpdate);

  // Also quits the game.
  void ButtonForceUpdate();
  void ButtonClose() { Dismiss(); }

 private:
  Action<> onUpdate;
};

// A panel for a native ad. The game does not open it.
class PopupIntro : public Framework::Popup<PopupIntro> {
 public:
  static void Show() { Open(); }

  // Slides the panel away and then closes.
  void SetHide();
  void ButtonClose() { Dismiss(); }

  Ref<ui::Rect> posLeft;
  Ref<ui::Rect> adsNative;
};

// Stands in for an ad, by hand. The game does not open it.
class PopupAdsReward : public Framework::Popup<PopupAdsReward> {
 public:
  enum class AdsType { popup, video };

  static void Show(AdsType adsType, Action<bool> videoEnded);

  void ButtonVideo();
  void ButtonClose() { Dismiss(); }

  Ref<ui::Label> txtVideoType;

 private:
  Action<bool> videoEnded;
};

}  // namespace Ostrel
