/*
 * Passes each stretch of screen drawing to one shared wrapper, which must run the calls itself, or
 * runs them directly while none is set.
 */
#include "engine/render/gpu/screen_wait.h"

#include <utility>

namespace Ostrel::gpu {
namespace {

ScreenWait& CurrentWait() {
  static ScreenWait wait;
  return wait;
}

}  // namespace

void SetScreenWait(ScreenWait wait) { CurrentWait() = std::move(wait); }

void DrawOnScreen(const std::function<void()>& calls) {
  if (const ScreenWait& wait = CurrentWait()) return wait(calls);
  calls();
}

}  // namespace Ostrel::gpu
