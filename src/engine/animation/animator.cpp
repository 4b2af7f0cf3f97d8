/*
 * Steps each active animator once in the Animators phase. A step looks for a transition, moves the
 * time on, poses the objects, fires the events that were passed and then deals with the end of the
 * state. Listeners may change the state in the middle of a step, and the count of entries is how
 * the step finds out.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Ostrel {

class AnimatorRunner : public System {
 public:
  void Run(Phase phase) override {
    if (phase != Phase::Animators) return;
    std::erase(animators, Ref<Animator>());
    // The count is taken first, so an animator created during the loop waits for the next run. An
    // index also survives the vector growing, which an iterator would not.
    for (std::size_t i = 0, count = animators.size(); i < count; ++i) {
      Animator& animator = *animators[i];
      if (animator.IsActive()) Guarded(animator.GetObject(), [&] { animator.Advance(); });
    }
  }

  std::vector<Ref<Animator>> animators;
};

void Animator::OnCreate() { World::Use<AnimatorRunner>().animators.emplace_back(this); }

void Animator::Play(std::string_view name) {
  const auto state = std::ranges::find(states, name, &AnimationState::name);
  if (state == states.end()) {
    Log::Error("{} has no animation \"{}\"", GetObject().Path(), name);
    return;
  }
  Enter(state - states.begin());
}

std::string_view Animator::CurrentState() const {
  return states.empty() ? std::string_view() : states[current].name;
}

void Animator::SetFlag(std::string_view name, bool value) {
  auto flag = flags.find(name);
  if (flag == flags.end()) flag = flags.emplace(name, value).first;
  flag->second = value;
}

bool Animator::GetFlag(std::string_view name) const {
  const auto flag = flags.find(name);
  return flag != flags.end() && flag->second;
}

// Resets the progress but neither poses nor clears flags; the first pose comes with the next step.
// Entering the current state again counts as a change too.
void Animator::Enter(std::size_t index) {
  current = index;
  nextEvent = 0;
  time = 0;
  resting = false;
  ++entries;
}

void Animator::Advance() {
  if (states.empty()) return;
  // A resting state is at its end, so transitions that wait for the end stay open to it. Taking
  // one clears `resting`, and the new state starts in this same step.
  TakeTransition(resting);
  if (resting) return;

  const AnimationState& state = states[current];
  time += Time::Delta(timeline) * std::max(speed, 0.0f);
  const bool atEnd = time + Time::kTolerance >= state.duration;
  state.pose(atEnd ? state.duration : time);
  // Events go before the end's transition, so one placed at the very end still fires. If a
  // listener changed the state, the time now belongs to the new state and must be left alone.
  if (!FireEvents() || !atEnd || TakeTransition(true)) return;

  resting = !states[current].loops;
  if (resting) return;
  // A loop keeps the overshoot: 1.05 s into a 1 s state becomes 0.05. The tolerance can end a
  // state slightly early, hence the floor at 0.
  time = std::max(time - states[current].duration, 0.0f);
  nextEvent = 0;
}

// False if a listener changed the state.
bool Animator::FireEvents() {
  const unsigned entry = entries;
  while (entries == entry && nextEvent < states[current].events.size()) {
    // Copied, since a listener that adds a state can move the vector. `nextEvent` is advanced
    // before the call so that it doesn't spoil the reset made by Enter.
    const AnimationState::Event event = states[current].events[nextEvent];
    if (event.time > time + Time::kTolerance) break;
    ++nextEvent;
    onEvent(event.id);
  }
  return entries == entry;
}

// The first match in list order wins. A flag that was never set reads as false, so it satisfies a
// transition whose value is false. Before the end, only flagged transitions that don't wait can be
// taken.
bool Animator::TakeTransition(bool atEnd) {
  for (const AnimationState::Transition& transition : states[current].transitions) {
    const bool flagged = !transition.flag.empty();
    if (flagged && GetFlag(transition.flag) != transition.value) continue;
    if (!atEnd && (!flagged || transition.waitsForEnd)) continue;
    Play(transition.to);
    return true;
  }
  return false;
}

}  // namespace Ostrel
