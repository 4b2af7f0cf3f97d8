/*
 * Snaps objects to their spawner's road. Refresh binds a projector through Init if there is none
 * with a spline, projects onto the spawner's target and copies the pose from there, with the
 * trap's own offsets, size and angles on top.
 */
#include "race/traps/trap_base.h"

namespace Ostrel {
namespace {

template <class Visit>
void ForEachProjector(const Object& object, const Visit& visit) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    if (auto* projector = dynamic_cast<SplineProjector*>(&object.ComponentAt(i))) visit(*projector);
  }
}

}  // namespace

Object& TrapSpawner::Target() {
  if (!target) target = GetObject().AddChild("Target");
  return *target;
}

void RoadPlaced::Init() {
  ForEachProjector(GetObject(), [](SplineProjector& old) { old.Destroy(); });
  const Ref<TrapSpawner> spawner = GetObject().GetInParents<TrapSpawner>();
  roadProjector = GetObject().Add<SplineProjector>();
  roadProjector->SetEnabled(false);
  roadProjector->Bind(spawner->roadSpline, spawner->Target());
}

void RoadPlaced::Refresh() {
  if (!roadProjector || !roadProjector->GetSpline()) Init();
  // All the traps of a spawner share one target.
  roadProjector->Project();
  // Read straight after projecting, before another trap moves the target.
  const Ref<Object> target = roadProjector->Target();
  // The offsets follow the road's axes: on a banked road, an up_down of 2 goes 2 along the tilted
  // up axis, not straight up.
  GetObject().SetPose(target->Position() + target->Up() * up_down + target->Right() * left_right,
                      target->Rotation());
  GetObject().SetLocalScale(size);
  if (tfRotation) tfRotation->SetLocalEulerAngles({vertical, horizontal, rotationDefault});
}

void RoadPlaced::OnCreate() {
  ForEachProjector(GetObject(), [](SplineProjector& projector) { projector.SetEnabled(false); });
}

}  // namespace Ostrel
