/*
 * Calls a component's hooks as its state changes, with SyncActivation comparing the present
 * activity with the one last reported.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/world.h"

namespace Ostrel {

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  if (object) SyncActivation();
}

bool Component::IsActive() const { return enabled && !tornDown && object->IsActiveInHierarchy(); }

void Component::Destroy() {
  if (!std::exchange(doomed, true)) World::Current().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsActive()) return {};
  return World::Use<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::Create() {
  if (doomed || std::exchange(created, true)) return;
  Guarded(*object, [this] { OnCreate(); });
}

void Component::SyncActivation() {
  const bool active = IsActive();
  if (!active) StopAllRoutines();
  if (!created || activated == active) return;
  // Set before the hook runs, so a hook that comes back here with the same state returns early.
  activated = active;
  if (active) World::Current().Enlist(*this);
  Guarded(*object, [this, active] { active ? OnActivated() : OnDeactivated(); });
}

void Component::TearDown() {
  if (std::exchange(tornDown, true)) return;
  doomed = true;
  // IsActive is false by now, so a created component that was active gets OnDeactivated before
  // OnTeardown.
  SyncActivation();
  if (created) Guarded(*object, [this] { OnTeardown(); });
}

}  // namespace Ostrel
