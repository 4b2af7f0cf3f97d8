/*
 * Makes tweens and hangs them on a part as a TweenAnimation. Each public function hands
 * WhileActive a lambda that builds its tween from Turn or Grow, and the lambda runs later, when
 * the part is activated.
 */
#include "screens/kit/motion.h"

#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"

namespace Ostrel {
namespace {

template <class Make>
ui::Builder WhileActive(ui::Builder part, Make make) {
  part.Add<TweenAnimation>([make](Object& self) { return make(self).OnRealTime(); },
                           TweenAnimation::Start::WhenActivated);
  return part;
}

// Tweens a plain number, since 0 and -360 degrees are the same orientation and only the number
// tells a whole turn from none.
Tween Turn(Object& object, float from, float to, float seconds) {
  return Tweens::Value(object, from, to, seconds, [&object](float degrees) {
    object.SetLocalEulerAngles({0, 0, degrees});
  });
}

Tween Grow(Object& object, float from, float to, float seconds) {
  return Tweens::Value(object, from, to, seconds, [&object](float scale) {
    object.SetLocalScale({scale, scale, 1});
  });
}

// One loop is one way only: with 0.35 seconds, there and back takes 0.7.
Tween ToAndFro(const Tween& tween) {
  return tween.SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace

ui::Builder Spinning(ui::Builder part, float secondsPerTurn) {
  return WhileActive(part, [=](Object& self) {
    return Turn(self, 0, -360, secondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::kForever);
  });
}

ui::Builder Pulsing(ui::Builder part, float scale, float seconds) {
  return WhileActive(part, [=](Object& self) { return ToAndFro(Grow(self, 1, scale, seconds)); });
}

ui::Builder Rocking(ui::Builder part, float degrees, float seconds) {
  return WhileActive(
      part, [=](Object& self) { return ToAndFro(Turn(self, -degrees, degrees, seconds)); });
}

ui::Builder PoppingIn(ui::Builder part, float delay) {
  // Scaled to nothing at once, so the part stays unseen while the delay runs.
  return WhileActive(part.Scale(0), [=](Object& self) {
    return Grow(self, 0, 1, 0.35f).SetEase(Ease::OutBack).SetDelay(delay);
  });
}

}  // namespace Ostrel
