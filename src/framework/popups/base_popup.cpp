/*
 * Runs a popup from opening to closing. Init undoes any unfinished closing, plays the intro and
 * scales and fades the popup in; Hide plays the outro and then ends in one of two finishers, which
 * deactivate the object and tell the PopupManager. The tween, fade and outro waits are kept in
 * members so that reopening can stop them, and `closing` records whether the manager has been told
 * of a closing still under way.
 */
#include "framework/popups/base_popup.h"

#include "engine/tween/tweens.h"
#include "framework/popups/popup_manager.h"
#include "framework/utilities/call_after.h"
#include "framework/utilities/helper.h"

namespace Ostrel::Framework {
namespace {

bool HasAnimation(const Ref<UIAnimationConfig>& record) { return record && record->tweenAnimation; }

}  // namespace

void BasePopup::OnCreate() {
  // Clearing the reference lets the later code test bgScale alone instead of the flag as well.
  if (!isScaleBG) bgScale = nullptr;
  if (bgScale) canvasGroup = GetObject().GetOrAdd<ui::AlphaGroup>();
}

void BasePopup::OnActivated() {
  if (!ignoreMaskClose) PopupManager::Instance->ShowMaskClose(GetObject());
}

void BasePopup::OnDeactivated() {
  RemoveListener();
  // The list is emptied before the calls, so each subscription is ended once, and a callback that
  // touches the list does not disturb the loop.
  for (const Action<>& unsubscribe : std::exchange(subscriptions, {})) unsubscribe();
}

bool BasePopup::IsUnderDialog() const {
  const Object& self = GetObject();
  const Object* stack = self.Parent();
  // Looks only at later siblings, the ones stacked above this popup. Inactive ones and those that
  // ignore the mask do not count, and without a parent the answer is false.
  for (int i = self.SiblingIndex() + 1; stack && i < stack->ChildCount(); ++i) {
    const auto* screen = stack->Child(i).Get<BasePopup>();
    if (screen && !screen->ignoreMaskClose && stack->Child(i).IsActiveSelf()) return true;
  }
  return false;
}

void BasePopup::Init() {
  // Comes first: a closing tween left running would deactivate the popup after it has been
  // reopened.
  CancelClosing();
  if (isIntro) {
    for (const auto& record : Intro_TweenAnimations) {
      if (HasAnimation(record)) record->tweenAnimation->Restart();
    }
  }
  PopupScaleShow();
  PopupManager::Instance->OnPopupChanged(this);
  // Init can run again without a deactivation in between, and removing first keeps the listeners
  // from being added twice.
  RemoveListener();
  AddListener();
}

void BasePopup::CancelClosing() {
  tween.Kill();
  fade.Kill();
  for (const Tween& wait : std::exchange(outroWaits, {})) wait.Kill();
  // Takes back the SetLastMaskClose from BeginClosing, and only if a closing was really under way.
  if (std::exchange(closing, false)) PopupManager::Instance->SetFirstMaskClose();
}

void BasePopup::PopupScaleShow() {
  if (!bgScale) return;
  bgScale->SetLocalScale(customScale);
  tween.Kill();
  tween = Tweens::Scale(*bgScale, 1, animDuration).SetEase(animShow).OnRealTime();
  Fade(0, 1, animShow);
}

void BasePopup::Hide() {
  if (isOutro) PlayOutro();
  PopupScaleHide();
}

void BasePopup::PlayOutro() {
  for (const auto& record : Outro_TweenAnimations) {
    if (!HasAnimation(record)) continue;
    TweenAnimation& animation = *record->tweenAnimation;
    if (!record->isPlayBackwards) {
      animation.Restart();
      continue;
    }
    // A positive delay in the record wins: 0.3 waits 0.3 seconds, while 0 falls back to the
    // animation's own delay.
    const float delay = record->outro_TimeDelay > 0 ? record->outro_TimeDelay : animation.Delay();
    outroWaits.push_back(Tweens::DelayedCall(animation, delay, &TweenAnimation::PlayBackwards)
                             .SetTimeline(Timeline::Game));
  }
}

void BasePopup::PopupScaleHide() {
  // Scaling out takes precedence over the outro wait, so with both set the popup closes after
  // animDuration and outroDuration goes unused. With neither, it closes within this call.
  if (bgScale) {
    BeginClosing();
    tween = Tweens::Scale(*bgScale, 0, animDuration)
                .SetEase(animHide)
                .OnRealTime()
                .OnComplete({*this, &BasePopup::FinishScaleOut});
    Fade(1, 0, animHide);
  } else if (isOutro) {
    BeginClosing();
    tween = Tweens::DelayedCall(*this, outroDuration, &BasePopup::FinishClose);
  } else {
    FinishClose();
  }
}

void BasePopup::BeginClosing() {
  tween.Kill();
  closing = true;
  PopupManager::Instance->SetLastMaskClose();
}

void BasePopup::FinishScaleOut() {
  closing = false;
  // Deactivates before telling the manager; FinishClose does it the other way round, so there the
  // manager is told while the popup has not yet been deactivated.
  GetObject().SetActive(false);
  PopupManager::Instance->HidePopupComplete(*this);
}

void BasePopup::FinishClose() {
  closing = false;
  PopupManager::Instance->HidePopupComplete(*this);
  GetObject().SetActive(false);
}

void BasePopup::Fade(float from, float to, Ease ease) {
  fade.Kill();
  // Applies the starting alpha at once, so the popup does not keep its old alpha until the tween's
  // first update.
  SetAlphaValue(from);
  fade = Tweens::Value(*this, from, to, animDuration, [this](float value) { SetAlphaValue(value); })
             .SetEase(ease)
             .OnRealTime();
}

void BasePopup::SetAlphaValue(float value) {
  alphaValue = value;
  if (canvasGroup) canvasGroup->alpha = value;
}

Routine BasePopup::DelayCallback(float time, Action<> callback) {
  return CallAfter(Helper::Wait(time), std::move(callback));
}

Routine BasePopup::DelayCallbackRealTime(float time, Action<> callback) {
  return CallAfter(Helper::WaitRealTime(time), std::move(callback));
}

Routine BasePopup::DelayCallbackEndOfFrame(Action<> callback) {
  return CallAfter(EndOfFrame(), std::move(callback));
}

}  // namespace Ostrel::Framework
