#pragma once

#include <vector>

#include "engine/tween/tween_animation.h"
#include "engine/ui/element.h"
#include "framework/events/server.h"

namespace Ostrel {

// Ties a placed animation to the opening or the closing of a screen.
class UIAnimationConfig : public Component {
 public:
  Ref<TweenAnimation> tweenAnimation;
  bool isPlayBackwards = true;
  // At 0 or less the animation's own delay is used.
  float outro_TimeDelay = 0;
};

}  // namespace Ostrel

namespace Ostrel::Framework {

// What all screens share: opening and closing, on real time. A screen derives from Popup<T>.
class BasePopup : public Component {
 public:
  // Runs at every Show, also of a screen that is already open. An override calls this first.
  virtual void Init();
  virtual void Hide();
  // Init removes before it adds, so a second Show leaves no listener there twice.
  virtual void AddListener() {}
  virtual void RemoveListener() {}
  // The screen is the topmost page again after another has closed.
  virtual void OnActiveInHierarchy() {}
  virtual void PopupScaleShow();
  virtual void PopupScaleHide();

  void OnCreate() override;
  void OnActivated() override;
  void OnDeactivated() override;

  // For StartRoutine, so that the callback is dropped if the screen closes first.
  static Routine DelayCallback(float time, Action<> callback);
  static Routine DelayCallbackRealTime(float time, Action<> callback);
  static Routine DelayCallbackEndOfFrame(Action<> callback);

  // Between Hide and the end of the closing animation.
  bool IsClosing() const { return closing; }
  // Whether an open screen that takes the mask, a dialog, lies over this one in its stack.
  bool IsUnderDialog() const;
  void SetSubPopup(bool value) { isSubPopup = value; }
  void KillAllTweenAnimation() { tween.Kill(); }
  float AlphaValue() const { return alphaValue; }
  void SetAlphaValue(float value);

  bool isSubPopup = false;
  // True for a page, which takes no close mask.
  bool ignoreMaskClose = false;

  bool isIntro = false;
  std::vector<Ref<UIAnimationConfig>> Intro_TweenAnimations;
  bool isOutro = false;
  float outroDuration = 0.7f;
  std::vector<Ref<UIAnimationConfig>> Outro_TweenAnimations;

  bool isScaleBG = false;
  Ref<Object> bgScale;
  Ease animShow = Ease::Linear;
  Ease animHide = Ease::Linear;
  float animDuration = 0.75f;
  Vec3 customScale{0.25f};

 protected:
  // Listens until the screen is deactivated, once however often it is asked.
  template <std::derived_from<IBaseEvent> Event>
  void ListenWhileOpen(const typename Event::Listener& listener) {
    Event& event = Server::Get<Event>();
    if (event.HasListener(listener)) return;
    event.AddListener(listener);
    subscriptions.push_back({*this, [&event, listener] { event.RemoveListener(listener); }});
  }

 private:
  void PlayOutro();
  void BeginClosing();
  void CancelClosing();
  void Fade(float from, float to, Ease ease);
  void FinishScaleOut();
  void FinishClose();

  Ref<ui::AlphaGroup> canvasGroup;
  float alphaValue = 0;
  Tween tween;
  Tween fade;
  std::vector<Tween> outroWaits;
  std::vector<Action<>> subscriptions;
  bool closing = false;
};

}  // namespace Ostrel::Framework
