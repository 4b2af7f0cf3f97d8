/*
 * Records both home positions at creation and slides between those, not between the objects'
 * current places. The sliding object is back home before onComplete runs, so the callback sees the
 * original layout.
 */
#include "framework/effects/swap_group_effect.h"

#include "engine/tween/tweens.h"

namespace Ostrel::Framework {

void SwapGroupEffect::OnCreate() {
  positionObj_1 = obj_1->Position();
  positionObj_2 = obj_2->Position();
}

void SwapGroupEffect::Swap(bool isOn, Action<> onComplete) {
  Object& sliding = isOn ? *obj_2 : *obj_1;
  const Vec3 home = isOn ? positionObj_2 : positionObj_1;
  const auto snapBack = [&sliding, home, onComplete = std::move(onComplete)] {
    sliding.SetPosition(home);
    onComplete();
  };
  Tweens::Move(sliding, isOn ? positionObj_1 : positionObj_2, duration)
      .OnComplete({sliding, snapBack});
}

}  // namespace Ostrel::Framework
