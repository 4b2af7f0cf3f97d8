#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace Ostrel::Framework {

// Passes the integer events of the animator on its object to whoever listens.
class AnimatorEvent : public Component {
 public:
  void OnEvent(int id) { OnEventInt.Dispatch(id); }

  Signal<int> OnEventInt;

 private:
  void OnCreate() override {
    if (auto* animator = GetObject().Get<Animator>()) {
      animator->onEvent = {*this, &AnimatorEvent::OnEvent};
    }
  }
};

}  // namespace Ostrel::Framework
