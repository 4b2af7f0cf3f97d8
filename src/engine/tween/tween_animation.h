#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Ostrel {

// A tween that a template places on an object, to be played again and again.
//
//   badge.Add<TweenAnimation>([](Object& self) { return Tweens::Scale(self, 1.2f, 0.4f); });
class TweenAnimation : public Component {
 public:
  enum class Start { WhenAsked, WhenActivated };

  explicit TweenAnimation(std::function<Tween(Object&)> make, Start start = Start::WhenAsked)
      : make(std::move(make)), start(start) {}

  void Restart() { Get().Restart(); }
  void PlayBackwards() { Get().PlayBackwards(); }
  float Delay() { return Get().Delay(); }

 private:
  void OnActivated() override {
    if (start == Start::WhenActivated) Restart();
  }
  void OnDeactivated() override { tween.Pause(); }
  void OnTeardown() override { tween.Kill(); }

  const Tween& Get() {
    if (!tween.IsAlive()) tween = make(GetObject()).KeepWhenDone().Pause();
    return tween;
  }

  std::function<Tween(Object&)> make;
  Start start;
  Tween tween;
};

}  // namespace Ostrel
