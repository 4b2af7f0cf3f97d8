/*
 * Covers the screen with an image whose alpha is tweened, then dismisses itself and runs the
 * stored callback.
 */
#include "screens/overlays/popup_fade.h"

#include "engine/ui/tweens.h"

namespace Ostrel {

void PopupFade::Show(bool fadeIn, Action<> onClose) {
  Open([&](PopupFade& popup) {
    popup.fadeIn = fadeIn;
    popup.onClose = std::move(onClose);
  });
}

void PopupFade::Init() {
  Popup::Init();
  // Fading in means that the cover comes in, from clear to alpha 1.
  imgFade->color = fadeIn ? fadeOutColor : fadeInColor;
  tweenFade.Kill();
  tweenFade = Tweens::Fade(*imgFade, fadeIn ? 1 : 0, durationFade)
                  .SetEase(fadeIn ? Ease::OutQuint : Ease::InQuint)
                  .OnComplete({*this, &PopupFade::ButtonClose});
}

void PopupFade::ButtonClose() {
  // With notClose set, the cover stays up after the callback.
  if (!notClose) Dismiss();
  onClose();
}

}  // namespace Ostrel
