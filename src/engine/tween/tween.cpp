/*
 * Tween is a light handle: each setter looks up the shared TweenState, changes it if it is alive,
 * and returns a copy of the handle so that calls chain. The TweenRunner's list owns the state and
 * plays it. A Sequence is a tween whose target, Steps, holds other tweens' states. Insert moves
 * them there out of the runner's list, and from then on the sequence's progress drives them.
 */
#include "engine/tween/tween.h"

#include <ranges>

#include "engine/tween/tween_state.h"

namespace Ostrel {

Tween::Tween(const Tracked& owner, float seconds, std::unique_ptr<TweenTarget> target) {
  auto& made = *World::Use<TweenRunner>().tweens.emplace_back(std::make_unique<TweenState>());
  made.owner = owner.GetLifetime();
  made.duration = std::max(seconds, 0.0f);
  made.target = std::move(target);
  state = made;
}

TweenState* Tween::State() const { return state && state->IsAlive() ? state.Get() : nullptr; }

Tween Tween::SetEase(Ease ease) const {
  if (TweenState* tween = State()) {
    tween->ease = ease;
    tween->curve.reset();
  }
  return *this;
}

Tween Tween::SetEase(Curve curve) const {
  if (TweenState* tween = State()) tween->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (TweenState* tween = State()) tween->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (TweenState* tween = State()) {
    tween->loops = count == 0 ? 1 : count;
    tween->loopType = type;
  }
  return *this;
}

Tween Tween::SetTimeline(Timeline timeline) const {
  if (TweenState* tween = State()) tween->timeline = timeline;
  return *this;
}

Tween Tween::KeepWhenDone() const {
  if (TweenState* tween = State()) tween->keepWhenDone = true;
  return *this;
}

Tween Tween::OnStart(Action<> action) const {
  if (TweenState* tween = State()) tween->onStart = std::move(action);
  return *this;
}

Tween Tween::OnUpdate(Action<> action) const {
  if (TweenState* tween = State()) tween->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action<> action) const {
  if (TweenState* tween = State()) tween->onComplete = std::move(action);
  return *this;
}

bool Tween::IsAlive() const { return State() != nullptr; }

bool Tween::IsPlaying() const { return IsAlive() && state->playing; }

float Tween::Delay() const { return IsAlive() ? state->delay : 0; }

Tween Tween::Pause() const {
  if (TweenState* tween = State()) tween->playing = false;
  return *this;
}

void Tween::Play() const {
  if (TweenState* tween = State()) {
    tween->backwards = false;
    tween->playing = !tween->completed;
  }
}

void Tween::Restart() const {
  // Rewind goes first, since it clears the completed flag that Play checks. The tween keeps its
  // old starting value, as begun stays set and Begin is not called again.
  if (TweenState* tween = State()) tween->Rewind();
  Play();
}

void Tween::PlayBackwards() const {
  if (TweenState* tween = State()) {
    tween->backwards = true;
    tween->playing = tween->elapsed > tween->delay;
  }
}

void Tween::Complete() const {
  TweenState* tween = State();
  if (!tween || tween->loops < 0) return;
  tween->elapsed = tween->delay + tween->Length();
  tween->Seek(tween->Length());
}

void Tween::Kill() const {
  if (TweenState* tween = State()) tween->killed = true;
}

namespace {

class Steps final : public TweenTarget {
 public:
  struct Step {
    double start;
    std::unique_ptr<TweenState> tween;
  };

  // With one-second steps starting at 0 and 1 the duration is 2, so progress 0.75 means time 1.5
  // and seeks the second step to 0.5.
  void Apply(float progress) override {
    const double time = double{progress} * sequence->duration;
    const bool forwards = time >= std::exchange(shown, time);
    const unsigned run = sequence->run;
    // A step's callback may kill or restart the sequence, so both are checked before each step.
    for (std::size_t i = 0; i < steps.size() && sequence->IsAlive() && sequence->run == run; ++i) {
      // Going back runs in reverse, so where two steps change the same value the earlier one has
      // the last word.
      const auto& [start, tween] = steps[forwards ? i : steps.size() - 1 - i];
      if (!tween->IsAlive()) continue;
      const double local = time - start;
      if (local + Time::kTolerance < 0) {
        if (!forwards) tween->Rewind();
      } else if (!tween->completed || local < tween->Length()) {
        tween->Seek(std::max(local, 0.0));
      }
    }
  }

  void Rewind() override {
    shown = 0;
    for (const Step& step : steps | std::views::reverse) step.tween->Rewind();
  }

  Ref<TweenState> sequence;
  // In the order of their starts.
  std::vector<Step> steps;
  float lastAppended = 0;

 private:
  double shown = 0;
};

Steps& StepsOf(const TweenState& sequence) { return static_cast<Steps&>(*sequence.target); }

}  // namespace

Sequence::Sequence(const Tracked& owner) : Tween(owner, 0, std::make_unique<Steps>()) {
  StepsOf(*state).sequence = state;
  SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
  if (TweenState* sequence = State()) StepsOf(*sequence).lastAppended = sequence->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  return IsAlive() ? Insert(StepsOf(*state).lastAppended, tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  auto& running = World::Use<TweenRunner>().tweens;
  const auto place = std::ranges::find(running, tween.State(), &std::unique_ptr<TweenState>::get);
  // A dead tween gives null, which can match an emptied slot, so IsAlive is asked as well. One
  // that already sits in a sequence is not found.
  if (!IsAlive() || !tween.IsAlive() || place == running.end() || tween.state == state)
    return *this;

  TweenState& step = **place;
  // Completing must not kill the step, or it could not be shown again when the sequence loops or
  // runs back.
  step.keepWhenDone = true;
  step.loops = std::max(step.loops, 1);
  // Seek knows nothing of delays, so the delay moves the start. Inserted at 1 with delay 0.5 and
  // two loops of 1 second, a step starts at 1.5 and ends at 3.5.
  const float start = atSeconds + step.delay;
  state->duration = std::max(state->duration, start + static_cast<float>(step.Length()));

  auto& steps = StepsOf(*state).steps;
  // Equal starts keep the order of insertion. The runner's slot is left null, not erased, as a
  // callback may call this while the runner walks the list by index.
  steps.insert(std::ranges::upper_bound(steps, start, {}, &Steps::Step::start),
               {start, std::move(*place)});
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  return IsAlive() ? Append(Tween(*state, seconds)) : *this;
}

Sequence Sequence::AppendCallback(Action<> action) const {
  // A tween of no length completes at its first seek.
  return IsAlive() ? Append(Tween(*state, 0).OnComplete(std::move(action))) : *this;
}

}  // namespace Ostrel
