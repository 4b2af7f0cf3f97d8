#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/action.h"
#include "engine/scene/time.h"

namespace Ostrel {

// What a suspended routine is waiting for.
struct Pause {
  enum class Kind { Seconds, EndOfFrame, Condition };

  Kind kind = Kind::Seconds;
  Timeline timeline = Timeline::Game;
  double until = 0;
  long frame = 0;
  bool (*test)(const void*) = nullptr;
  const void* condition = nullptr;
};

// A function that takes its time: `co_await Wait{1}`, or `co_await` another routine to run it
// through. Component::StartRoutine runs one at once up to its first wait.
//
// Take parameters by value, and write no routine as a lambda with captures. g++ 12 frees twice a
// temporary that owns memory inside a co_await expression: name it in a statement before.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Pause pause;
    Routine* nested = nullptr;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  bool IsDone() const { return handle.done(); }
  // Runs on to the next wait, and throws whatever the routine throws.
  void Resume();
  const Pause& CurrentPause() const;

  bool await_ready();
  void await_suspend(Handle outer) { outer.promise().nested = this; }
  void await_resume() const {}

 private:
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// Base of the waits below. Each lasts at least until the next frame, but for EndOfFrame.
struct WaitBase {
  bool await_ready() const { return false; }
  void await_resume() const {}
};

struct Wait : WaitBase {
  explicit Wait(float seconds, Timeline timeline = Timeline::Game)
      : seconds(seconds), timeline(timeline) {}
  void await_suspend(Routine::Handle routine) const;

  float seconds;
  Timeline timeline;
};

struct WaitRealTime : Wait {
  explicit WaitRealTime(float seconds) : Wait(seconds, Timeline::Real) {}
};

struct NextFrame : WaitRealTime {
  NextFrame() : WaitRealTime(0) {}
};

// Resumes after the frame has been laid out and drawn.
struct EndOfFrame : WaitBase {
  void await_suspend(Routine::Handle routine) const;
};

// Asks once a frame, and doesn't wait at all if the condition already holds.
template <class Condition>
struct WaitUntil : WaitBase {
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");

  explicit WaitUntil(Condition condition) : condition(condition) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle routine) const {
    routine.promise().pause = {
        .kind = Pause::Kind::Condition,
        .frame = Time::Frame(),
        .test = [](const void* held) -> bool { return (*static_cast<const Condition*>(held))(); },
        .condition = &condition};
  }

  Condition condition;
};

struct RunningRoutine;

// Names a started routine. It may outlive it, and a routine may stop itself.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  void Stop() const;

 private:
  friend class RoutineRunner;

  Ref<RunningRoutine> routine;
};

}  // namespace Ostrel
