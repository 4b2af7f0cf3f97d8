/*
 * Shows short messages that pop up, rise and fade. Each opening of the popup spawns one toast from
 * the pool, which runs its own animation and then returns itself.
 */
#include "screens/overlays/popup_notification.h"

#include "engine/scene/pools.h"
#include "engine/ui/tweens.h"
#include "data/keys.h"

namespace Ostrel {

void NotificationText::Init(std::string_view content, const Object& upPoint) {
  Object& toast = GetObject();
  ui::Rect::Of(toast).StretchOverParent();
  // A pooled toast comes back as its last use left it, so the old sequence, scale and alpha are
  // all reset.
  sequence.Kill();
  txtNotificationText->SetText(content);
  toast.SetLocalScale(0);
  canvasGroup->alpha = 0;

  // It fades slowly at first, so that it is still read for most of its rise.
  const Vec3 top(toast.Position().x, upPoint.Position().y, toast.Position().z);
  sequence = Sequence(*this)
                 .Append(Tweens::Scale(toast, 1, duration))
                 .Join(Tweens::Fade(*canvasGroup, 1, durationFadeIn))
                 .AppendInterval(durationDelay)
                 .Append(Tweens::Move(toast, top, durationFadeOut))
                 .Join(Tweens::Fade(*canvasGroup, 0, durationFadeOut).SetEase(Ease::InCubic));
  // Runs on real time, so toasts also finish while the game is paused.
  sequence.OnRealTime().OnComplete({*this, &NotificationText::Despawn});
}

// Must use the same pool key as the spawn in PopupNotification::Init.
void NotificationText::Despawn() { Pools::Despawn(PoolKeys::notification, GetObject()); }

void PopupNotification::Show(std::string content) {
  Open([&](PopupNotification& popup) { popup.content = std::move(content); });
}

void PopupNotification::Init() {
  Popup::Init();
  const Ref<Object> toast =
      Pools::Spawn(PoolKeys::notification, notificationTextTemplate, kZero, parent.Get());
  toast->Require<NotificationText>().Init(content, *upPoint);
}

}  // namespace Ostrel
