#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Ostrel {

struct RunningRoutine : Tracked {
  RunningRoutine(Component& owner, Routine routine);
  bool IsLive() const;

  Routine routine;
  Ref<Component> owner;
  // The owner's count of StopAllRoutines calls when this one began.
  unsigned ownerStops;
  bool stopped = false;
};

// Resumes the routines of all components. A stopped routine is freed only between passes, because
// it may be the one that is running.
class RoutineRunner : public System {
 public:
  RoutineHandle Start(Component& owner, Routine routine);
  void Run(Phase phase) override;

 private:
  std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace Ostrel
