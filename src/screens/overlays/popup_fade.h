#pragma once

#include "engine/ui/image.h"
#include "framework/popups/popup.h"

namespace Ostrel {

// Fades the screen to black or back from it, then closes and calls back.
class PopupFade : public Framework::Popup<PopupFade> {
 public:
  static void Show(bool fadeIn, Action<> onClose);

  void Init() override;
  void ButtonClose();

  Ref<ui::Image> imgFade;
  float durationFade = 1;
  Color fadeOutColor = kClear;
  Color fadeInColor = kBlack;
  bool notClose = false;

 private:
  bool fadeIn = false;
  Action<> onClose;
  Tween tweenFade;
};

}  // namespace Ostrel
