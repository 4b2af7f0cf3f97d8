/*
 * Drives coroutines that may be nested. A co_await on another routine links it into the outer
 * promise, and Resume and CurrentPause follow that link to the innermost one.
 */
#include "engine/scene/routine.h"

namespace Ostrel {

Routine::~Routine() {
  if (handle) handle.destroy();
}

void Routine::Resume() {
  promise_type& promise = handle.promise();
  if (promise.nested) {
    promise.nested->Resume();
    if (!promise.nested->IsDone()) return;
    promise.nested = nullptr;
  }
  // Reached in the same call in which a nested routine ends, so the outer one loses no frame.
  handle.resume();
  if (promise.error) std::rethrow_exception(promise.error);
}

const Pause& Routine::CurrentPause() const {
  const promise_type& promise = handle.promise();
  return promise.nested ? promise.nested->CurrentPause() : promise.pause;
}

bool Routine::await_ready() {
  // A nested routine that ends without waiting doesn't suspend the outer one at all.
  Resume();
  return IsDone();
}

void Wait::await_suspend(Routine::Handle routine) const {
  routine.promise().pause = {
      .timeline = timeline, .until = Time::Now(timeline) + seconds, .frame = Time::Frame()};
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
  routine.promise().pause = {.kind = Pause::Kind::EndOfFrame};
}

}  // namespace Ostrel
