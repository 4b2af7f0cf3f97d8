/*
 * Advance moves a tween's clock, and Seek turns the time past the delay into a round and a
 * fraction for Show, which eases it for the target. TweenRunner calls Advance in its Tweens phase
 * and frees dead tweens in Cleanup, while a sequence seeks its steps directly. Callbacks may kill
 * or restart the tween, so Seek checks after them whether it still goes on.
 */
#include "engine/tween/tween_state.h"

#include <limits>

namespace Ostrel {

double TweenState::Length() const {
  return loops < 0 ? std::numeric_limits<double>::infinity() : double{duration} * loops;
}

void TweenState::Advance(float seconds) {
  if (backwards) {
    elapsed = std::max<double>(elapsed - seconds, delay);
    playing = elapsed > delay;
  } else {
    elapsed = std::min(elapsed + seconds, delay + Length());
  }
  if (elapsed + Time::kTolerance >= delay) Seek(std::max(elapsed - delay, 0.0));
}

void TweenState::Seek(double time) {
  const unsigned thisRun = run;
  const auto goesOn = [&] { return IsAlive() && run == thisRun; };

  if (!std::exchange(begun, true)) {
    if (target) target->Begin();
    onStart();
    if (!goesOn()) return;
  }

  const bool atEnd = time + Time::kTolerance >= Length();
  const double cycles = duration > 0 ? time / duration : 0;
  const double nowCycle = atEnd ? loops - 1 : std::floor(cycles);
  // With one-second rounds, going from 0.9 to 1.1 shows round 0 at 1 and then round 1 at 0.1.
  if (nowCycle > cycle) {
    // The tail of the last round may hold calls that must not be skipped.
    Show(cycle, 1);
    if (!goesOn()) return;
    if (target && loopType == LoopType::Restart) target->Rewind();
  }
  cycle = nowCycle;
  Show(cycle, atEnd ? 1 : static_cast<float>(cycles - cycle));
  if (goesOn()) onUpdate();
  if (!goesOn()) return;

  if (std::exchange(completed, atEnd) || !atEnd) return;
  // Cleared before the callback, so that a restart made there sticks.
  playing = false;
  killed = !keepWhenDone;
  onComplete();
}

void TweenState::Show(double cycleIndex, float fraction) {
  // Odd rounds run back, so two Yoyo loops end at fraction 0, where they began.
  if (loopType == LoopType::Yoyo && std::fmod(cycleIndex, 2) == 1) fraction = 1 - fraction;
  if (target) target->Apply(curve ? curve->At(fraction) : Eased(ease, fraction));
}

void TweenState::Rewind() {
  ++run;
  elapsed = cycle = 0;
  completed = false;
  if (begun && target && IsAlive()) target->Rewind();
}

void TweenRunner::Run(Phase phase) {
  if (phase == Phase::Cleanup) {
    std::erase_if(tweens, [](const auto& tween) { return !tween || !tween->IsAlive(); });
  }
  if (phase != Phase::Tweens) return;

  const float gameDelta = Time::Delta(), realDelta = Time::RealDelta();
  // Callbacks may add tweens to the list; those wait for the next run.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState* tween = tweens[i].get();
    if (!tween || !tween->playing || !tween->IsAlive()) continue;
    const float delta = tween->timeline == Timeline::Game ? gameDelta : realDelta;
    if (delta > 0 && !Guarded(nullptr, [=] { tween->Advance(delta); })) tween->killed = true;
  }
}

}  // namespace Ostrel
