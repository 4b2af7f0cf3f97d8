/*
 * Animates objects by angle, scale or texture offset. Most spins and the scroll add up in the
 * component's own field, which is then written out whole, while RotateEffect turns the object from
 * where it stands. A looping scale is two tweens that start each other on completion.
 */
#include "framework/effects/motion_effects.h"

#include "engine/tween/tweens.h"

namespace Ostrel::Framework {
namespace {

constexpr float kLargestOffset = 1'000'000;

void Turn(Object& object, int axis, float& angle, float degrees) {
  angle += degrees;
  // Starts over at zero and drops the excess: 358 plus 5 gives 0, not 3.
  if (angle >= 360) angle = 0;
  Vec3 angles = object.LocalEulerAngles();
  angles[axis] = angle;
  object.SetLocalEulerAngles(angles);
}

}  // namespace

void RotateEffect::OnFrame() {
  constexpr Vec3 kAxes[] = {kRight, kUp, kForward};
  GetObject().Rotate(kAxes[static_cast<int>(rotateType)], speed);
}

void RotateConfigFx::OnFrame() {
  const float delta = unTimeScale ? Time::RealDelta() : Time::Delta();
  if (rotateX) Turn(GetObject(), 0, x, delta * speedX);
  if (rotateY) Turn(GetObject(), 1, y, delta * speedY);
  if (rotateZ) Turn(GetObject(), 2, z, delta * speedZ);
}

void RotateFx::OnFrame() { Turn(GetObject(), 2, z, Time::RealDelta() * speed); }

void ScaleFx::Restart() {
  // Activation and the first frame both come here, so a running tween has to go before the next
  // one starts.
  tween.Kill();
  GetObject().SetLocalScale(startScaleValue);
  OmScale();
}

void ScaleFx::OmScale() {
  tween = Tweens::Scale(GetObject(), endScaleValue, duration).OnRealTime();
  if (loop) tween.OnComplete({*this, &ScaleFx::ScaleBack});
}

void ScaleFx::ScaleBack() {
  // A hidden screen would otherwise go on pulsing, and allocating, through every race.
  if (!IsActive()) return;
  tween = Tweens::Scale(GetObject(), startScaleValue, duration)
              .OnRealTime()
              .OnComplete({*this, &ScaleFx::OmScale});
}

void OffsetEffect::OnFrame() {
  currentOffset += offset * speed * Time::Delta();
  // Just below a million, floats lie 0.0625 apart, so small steps would get lost. Both axes
  // restart together.
  if (currentOffset.x >= kLargestOffset || currentOffset.y >= kLargestOffset) currentOffset = {};
  mesh->material.textureOffset = currentOffset;
}

}  // namespace Ostrel::Framework
