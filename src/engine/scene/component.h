#pragma once

#include <array>
#include <concepts>

#include "engine/core/action.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace Ostrel {

class Collider;
class Component;
class Object;
struct Collision;

// Whether T, or a class between it and Component, overrides a per-frame hook. Taken through T, the
// address of a hook that T inherits is a pointer to a member of Component.
template <class T>
concept OverridesPhysicsFrame = !requires {
  { &T::OnPhysicsFrame } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept OverridesFrame = !requires {
  { &T::OnFrame } -> std::same_as<void (Component::*)()>;
};
template <class T>
concept OverridesLateFrame = !requires {
  { &T::OnLateFrame } -> std::same_as<void (Component::*)()>;
};

// A piece of behaviour on a scene object; see Object::Add. The constructor runs before the
// component has an object, so whatever needs one belongs in OnCreate.
//
// An exception out of a hook is logged with the object's path, and the frame goes on.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& GetObject() const { return *object; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, and on an object that is active in the hierarchy.
  bool IsActive() const;

  // Takes the component off its object at the end of the frame. Object::Get skips it from now on.
  void Destroy();
  bool IsDoomed() const { return doomed; }

  // The routine ends when the component stops being active. An inactive component starts none.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineStops; }

  // Once the whole instance is built, active or not, and before any OnActivated of that instance.
  virtual void OnCreate() {}
  // Whenever IsActive changes.
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}
  // Once, while active, before any of the three below.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  // After OnDeactivated, while all that is destroyed with it still exists.
  virtual void OnTeardown() {}

  // Its object has a new parent, whether it is active or not.
  virtual void OnParentChanged(bool /*keptWorldPose*/) {}

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  virtual void OnContactStarted(const Collision& /*collision*/) {}
  virtual void OnZoneEntered(Collider& /*other*/) {}
  // Some camera has begun to see the object's renderer, or the last one has stopped.
  virtual void OnVisibilityChanged(bool /*visible*/) {}

 private:
  friend class Object;
  friend class World;
  friend struct RunningRoutine;

  enum Loop { kPhysicsLoop, kFrameLoop, kLateLoop, kLoopCount };

  // Only a component that overrides a per-frame hook is put in that hook's loop.
  template <class T>
  void ChooseLoops() {
    wantsLoop = {OverridesPhysicsFrame<T>, OverridesFrame<T>, OverridesLateFrame<T>};
  }

  void Create();
  void SyncActivation();
  void TearDown();

  Object* object = nullptr;
  unsigned routineStops = 0;
  std::array<bool, kLoopCount> wantsLoop{};
  std::array<bool, kLoopCount> inLoop{};
  bool enabled = true;
  bool created = false;
  bool activated = false;
  bool started = false;
  bool doomed = false;
  bool tornDown = false;
};

}  // namespace Ostrel
