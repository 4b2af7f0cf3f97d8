#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Ostrel {

struct AnimationState {
  struct Event {
    float time = 0;
    int id = 0;
  };

  // Taken when `flag` has `value`. With no flag it is taken at the end of the state.
  struct Transition {
    std::string to;
    std::string flag;
    bool value = true;
    bool waitsForEnd = false;
  };

  std::string name;
  float duration = 0;
  bool loops = false;
  // Poses the objects for that many seconds into the state.
  Action<float> pose;
  // In the order of their times.
  std::vector<Event> events;
  std::vector<Transition> transitions;
};

// Plays one of several states at a time. The first state added is the one it rests in, and goes
// back to when it is deactivated. A state that doesn't loop holds its last pose.
class Animator : public Component {
 public:
  void AddState(AnimationState state) { states.push_back(std::move(state)); }

  // From the beginning. An unknown name is logged.
  void Play(std::string_view name);
  std::string_view CurrentState() const;
  void SetFlag(std::string_view name, bool value);
  bool GetFlag(std::string_view name) const;

  float speed = 1;
  Timeline timeline = Timeline::Game;
  // Gets the id of each event as the state passes it.
  Action<int> onEvent;

 private:
  friend class AnimatorRunner;

  void OnCreate() override;
  void OnDeactivated() override { Enter(0); }

  void Enter(std::size_t index);
  void Advance();
  bool FireEvents();
  bool TakeTransition(bool atEnd);

  std::vector<AnimationState> states;
  std::map<std::string, bool, std::less<>> flags;
  std::size_t current = 0;
  std::size_t nextEvent = 0;
  float time = 0;
  bool resting = false;
  // Counts changes of state, so that a step notices one made by an event's listener.
  unsigned entries = 0;
};

}  // namespace Ostrel
