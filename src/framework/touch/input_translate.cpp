/*
 * Offers listeners the world point a drag leads to, then measures how far they moved the object
 * and can spread that movement over later steps. Step drives this: Translate ends in Report, and
 * remainingTranslation carries what is still owed.
 */
#include "framework/touch/input_translate.h"

namespace Ostrel::Framework {

void InputTranslateBase::OnCreate() {
  if (!camera) camera = Camera::Main();
  Use.requiredSelectable = GetObject().Get<Selectable>();
}

void InputTranslateBase::Translate(Vec2 screenDelta) {
  const Camera* view = camera ? camera.Get() : Camera::Main();
  if (!view) return;
  const Vec3 onScreen = view->WorldToScreen(GetObject().Position());
  Report(view->ScreenToWorld(onScreen + Vec3(screenDelta * sensitivity, 0)));
}

void InputTranslateBase::Step() {
  Object& object = GetObject();
  const Vec3 old = object.LocalPosition();
  const auto [fingers, delta] = Use.Read();
  if (glm::dot(delta, delta) >= 1e-10f) Translate(delta);
  remainingTranslation += object.LocalPosition() - old;

  const float factor = damping < 0 ? 1 : 1 - std::exp(-damping * Time::Delta());
  Vec3 next = Lerp(remainingTranslation, kZero, factor);
  // Starts again from the old place, so only the released share shows; negative damping releases
  // all of it.
  object.SetLocalPosition(old + remainingTranslation - next);

  if (fingers == 0 && inertia > 0 && damping > 0) next = Lerp(next, remainingTranslation, inertia);
  remainingTranslation = next;
}

}  // namespace Ostrel::Framework
