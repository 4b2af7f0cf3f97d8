/*
 * Starts routines and resumes those whose pause is over, once in each of two phases of the frame.
 * Ended and stopped ones stay in the list until Cleanup, so references to them hold during a pass.
 */
#include "engine/scene/routine_runner.h"

namespace Ostrel {
namespace {

bool IsDue(const Pause& pause, Phase phase) {
  if (pause.kind == Pause::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
  // A pause begun in this frame is not due before the next, even with zero seconds to wait.
  if (phase != Phase::Routines || pause.frame == Time::Frame()) return false;
  if (pause.kind == Pause::Kind::Condition) return pause.test(pause.condition);
  return Time::Now(pause.timeline) + Time::kTolerance >= pause.until;
}

template <class Condition>
void ResumeIf(RunningRoutine& running, Condition condition) {
  // The condition is tested inside the guard as well, since it may be the routine's own code and
  // may throw. A routine that threw is marked stopped and won't be resumed.
  const bool sound = Guarded(running.owner->GetObject(), [&] {
    if (condition()) running.routine.Resume();
  });
  if (!sound) running.stopped = true;
}

}  // namespace

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : routine(std::move(routine)), owner(owner), ownerStops(owner.routineStops) {}

bool RunningRoutine::IsLive() const {
  // StopAllRoutines raises the owner's count: a routine begun at 2 is dead once it reads 3, while
  // one started afterwards records 3 and lives.
  return !stopped && owner && owner->routineStops == ownerStops && !routine.IsDone();
}

bool RoutineHandle::IsRunning() const { return routine && routine->IsLive(); }

void RoutineHandle::Stop() const {
  if (routine) routine->stopped = true;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  RunningRoutine& running =
      *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  ResumeIf(running, [] { return true; });
  RoutineHandle handle;
  handle.routine = running;
  return handle;
}

void RoutineRunner::Run(Phase phase) {
  if (phase == Phase::Cleanup) {
    std::erase_if(routines, [](const auto& running) { return !running->IsLive(); });
  } else if (phase == Phase::Routines || phase == Phase::EndOfFrame) {
    // Resumed routines may start others, which grows the list. Start has already run those to
    // their first wait, so the fixed count leaves them out.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
      RunningRoutine& running = *routines[i];
      if (!running.IsLive()) continue;
      ResumeIf(running, [&] { return IsDue(running.routine.CurrentPause(), phase); });
    }
  }
}

}  // namespace Ostrel
