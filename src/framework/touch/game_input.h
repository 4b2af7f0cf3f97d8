#pragma once

#include "engine/input/input.h"
#include "framework/events/singleton.h"

namespace Ostrel::Framework {

// Follows one finger at a time, and passes on what it does away from the interface.
template <class Base, bool kReportsUpOverUi>
class FingerFollower : public Base {
 public:
  Ref<const Finger> curFinger;
  // Hears of every finger that lands, and is always given the followed one.
  Action<const Finger&> onFingerDown;
  Action<const Finger&> onFingerUpdate;
  Action<const Finger&> onFingerUp;

  void OnActivated() override { Subscribe(&Signal<const Finger&>::AddListener); }
  void OnDeactivated() override { Subscribe(&Signal<const Finger&>::RemoveListener); }

 private:
  template <class Change>
  void Subscribe(Change change) {
    Input& input = Input::Get();
    (input.onFingerDown.*change)({*this, &FingerFollower::OnFingerDown});
    (input.onFingerUpdate.*change)({*this, &FingerFollower::OnFingerUpdate});
    (input.onFingerUp.*change)({*this, &FingerFollower::OnFingerUp});
  }

  void OnFingerDown(const Finger& finger) {
    if (!curFinger) curFinger = finger;
    if (!finger.IsOverUi()) onFingerDown(*curFinger);
  }

  void OnFingerUpdate(const Finger& finger) {
    if (curFinger.Get() == &finger && !finger.IsOverUi()) onFingerUpdate(finger);
  }

  void OnFingerUp(const Finger& finger) {
    if (curFinger.Get() != &finger) return;
    curFinger = nullptr;
    if (kReportsUpOverUi || !finger.IsOverUi()) onFingerUp(finger);
  }
};

class GameInput : public FingerFollower<SingletonNormal<GameInput>, true> {};
class GameInputUI : public FingerFollower<Component, false> {};

}  // namespace Ostrel::Framework
