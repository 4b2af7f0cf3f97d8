#pragma once

#include "engine/scene/object.h"

namespace Ostrel::Framework {

// Slides one of two objects onto the other's place, and snaps it back.
class SwapGroupEffect : public Component {
 public:
  // The second slides when `isOn`, else the first.
  void Swap(bool isOn, Action<> onComplete);

  Ref<Object> obj_1;
  Ref<Object> obj_2;
  float duration = 0.25f;

 private:
  void OnCreate() override;

  Vec3 positionObj_1 = kZero;
  Vec3 positionObj_2 = kZero;
};

}  // namespace Ostrel::Framework
