#pragma once

#include "engine/input/finger_filter.h"
#include "engine/render/camera.h"

namespace Ostrel::Framework {

// Turns a drag into the point of the world that the object would be dragged to, and reports it.
// If the listener moves the object, the move is played out smoothly.
class InputTranslateBase : public Component {
 public:
  virtual void Translate(Vec2 screenDelta);
  void OnCreate() override;

  FingerFilter Use;
  // The main camera unless set.
  Ref<Camera> camera;
  float sensitivity = 1;
  // The rate of the smoothing; negative for none.
  float damping = -1;
  // The share of the leftover movement that glides on after the fingers lift.
  float inertia = 0;
  Vec3 remainingTranslation = kZero;

 protected:
  void Step();
  virtual void Report(const Vec3& target) = 0;
};

class InputTranslate : public InputTranslateBase {
 public:
  Action<const Vec3&> OnTranslate;

 private:
  void OnFrame() override { Step(); }
  void Report(const Vec3& target) override { OnTranslate(target); }
};

struct InputHelper {
  // Shared by every InputTranslatePhysics.
  static inline Action<const Vec3&> OnTranslate;
};

class InputTranslatePhysics : public InputTranslateBase {
  void OnPhysicsFrame() override { Step(); }
  void Report(const Vec3& target) override { InputHelper::OnTranslate(target); }
};

}  // namespace Ostrel::Framework
