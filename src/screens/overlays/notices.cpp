/*
 * Runs the small notices: a timed ad warning, an update prompt, a sponsor panel and a
 * hand-operated ad. Their callbacks are stored by Show and run from the buttons or the timer.
 */
#include "screens/overlays/notices.h"

#include "engine/os/device.h"
#include "engine/ui/tweens.h"

namespace Ostrel {

void PopupAdsBreak::Show(Action<> onClose) {
  Open([&](PopupAdsBreak& popup) { popup.onClose = std::move(onClose); });
}

void PopupAdsBreak::Init() {
  Popup::Init();
  timer.Kill();
  timer = Tweens::DelayedCall(*this, kSeconds, &PopupAdsBreak::ButtonClose);
}

// Stopping the timer first keeps an early close from being followed by a second one, which would
// call onClose again.
void PopupAdsBreak::ButtonClose() {
  timer.Kill();
  Dismiss();
  onClose();
}

void PopupForceUpdate::Show(Action<> onUpdate) {
  Open([&](PopupForceUpdate& popup) { popup.onUpdate = std::move(onUpdate); });
}

void PopupForceUpdate::ButtonForceUpdate() {
  onUpdate();
  Device::Get().Quit();
}

// Takes two seconds of real time, one waiting and one moving, and dismisses only when the panel
// has arrived.
void PopupIntro::SetHide() {
  Tweens::MoveAnchored(*adsNative, posLeft->AnchoredPosition(), 1)
      .SetDelay(1)
      .SetEase(Ease::InBack)
      .OnRealTime()
      .OnComplete(Dismiss);
}

void PopupAdsReward::Show(AdsType adsType, Action<bool> videoEnded) {
  Open([&](PopupAdsReward& popup) {
    popup.videoEnded = std::move(videoEnded);
    popup.txtVideoType->SetText(adsType == AdsType::popup ? "popup" : "video");
  });
}

void PopupAdsReward::ButtonVideo() {
  videoEnded(true);
  Dismiss();
}

}  // namespace Ostrel
