#pragma once

#include <array>
#include <exception>
#include <memory>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Ostrel {

class MainThreadQueue;

// The stages of a frame at which the systems run, in order.
enum class Phase {
  Input,
  // Then the main-thread queue and pending OnFirstFrame calls.
  // For each physics step, OnPhysicsFrame and then:
  Physics,
  // Once, after the steps.
  Interpolation,
  // Then OnFrame.
  Routines,
  Tweens,
  Animators,
  // Then OnLateFrame.
  CameraRig,
  Effects,
  Layout,
  DrawScene,
  DrawInterface,
  EndOfFrame,
  // Then destruction, and a scene change if one is due.
  Cleanup,
};

// The state that one module of the engine keeps for a world; see World::Use.
class System : public Tracked {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  virtual void Run(Phase /*phase*/) {}
};

// Owns all objects and systems, and runs the frame. There is one at a time.
class World : public Tracked {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Tears down every object, then the systems from the newest to the oldest.
  ~World();

  static World& Current() { return *current; }
  static bool Exists() { return static_cast<bool>(current); }

  // The world's system of that class, made on first use.
  template <std::derived_from<System> T>
  static T& Use() {
    T* system = Find<T>();
    return system ? *system : Install<T>();
  }

  // Makes a system that needs arguments, or one that stands for its base class `T`.
  template <std::derived_from<System> T, std::derived_from<T> Made = T, class... Args>
  static Made& Install(Args&&... args) {
    Made& system = static_cast<Made&>(
        *Current().systems.emplace_back(std::make_unique<Made>(std::forward<Args>(args)...)));
    installed<T> = system;
    return system;
  }

  // Null if the world has none.
  template <std::derived_from<System> T>
  static T* Find() {
    return installed<T>.Get();
  }

  // Runs `builder` with the hooks of new components held back until the outermost build is done.
  // If it throws, they never run.
  template <std::invocable Builder>
  static void Build(const Builder& builder) {
    Current().RunBuild(Action<>::Unowned([&builder] { builder(); }), false);
  }

  // The same for an instance that must be ready on return even in the middle of another build.
  template <std::invocable Builder>
  static void BuildApart(const Builder& builder) {
    Current().RunBuild(Action<>::Unowned([&builder] { builder(); }), true);
  }

  // The first component of that class on an active object that is not about to be destroyed.
  template <class T>
  static T* FindComponent() {
    for (const Ref<T>& component : Current().root->GetAllInChildren<T>()) {
      const Object& object = component->GetObject();
      if (object.IsActiveInHierarchy() && !object.IsDoomed()) return component.Get();
    }
    return nullptr;
  }

  // For searching: its children are the objects at the top of the scene.
  static const Object& Root() { return *Current().root; }
  // A thread may keep the queue for longer than the world lasts.
  static const std::shared_ptr<MainThreadQueue>& Queue() { return Current().queue; }
  // Runs the action at the start of the next frame.
  static void Post(Action<> action);

  // In pixels.
  static Vec2i ScreenSize() { return Current().screenSize; }
  void SetScreenSize(Vec2i size) { screenSize = glm::max(size, Vec2i(1)); }

  void RunFrame(float realSeconds);
  // For a suspended game: real time goes by, and nothing else happens.
  void PassRealTime(float seconds) { time.realNow += seconds; }
  // For a suspended game: the interface takes touches and is drawn, while all else stands still.
  void RunInterfaceFrame();
  // Draws the last frame again.
  void Redraw();

  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  // Destroys at once all but the objects kept across scenes. Not from inside a hook.
  void ClearScene();

  int ObjectCount() const;
  // How many exceptions have come out of hooks and callbacks.
  int FaultCount() const { return faults; }
  void ReportFault(const Object* where, const std::exception& error);

 private:
  friend class Component;
  friend class Object;
  friend class Time;

  using ComponentList = std::vector<Ref<Component>>;

  void Adopt(Component& component);
  void Enlist(Component& component);
  void RunBuild(const Action<>& builder, bool apart);
  void RunSystems(Phase phase);
  void RunQueue();
  void RunFirstFrames();
  void RunLoop(Component::Loop loop, void (Component::*hook)());
  void NotifyAll(const Action<Component&>& call);
  void DestroyDoomed();
  void Remove(Component& component);
  void TearDown(Object& object);

  static inline Ref<World> current;
  template <class T>
  static inline Ref<T> installed;

  Time time;
  Vec2i screenSize{540, 960};
  std::vector<std::unique_ptr<System>> systems;
  std::shared_ptr<MainThreadQueue> queue;
  std::unique_ptr<Object> root;

  // The components of the build in progress, if there is one.
  ComponentList* building = nullptr;
  ComponentList unstarted;
  std::array<ComponentList, Component::kLoopCount> loops;
  ComponentList doomedComponents;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Component*> activationStack;
  int faults = 0;
};

// Calls into game code on behalf of `object`, which may be null. An exception is reported as a
// fault and gives false.
template <std::invocable Call>
bool Guarded(const Object* object, const Call& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    World::Current().ReportFault(object, error);
    return false;
  }
}

template <std::invocable Call>
bool Guarded(const Object& object, const Call& call) {
  return Guarded(&object, call);
}

}  // namespace Ostrel
