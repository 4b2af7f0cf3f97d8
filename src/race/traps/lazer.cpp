#include "race/traps/lazer.h"

#include "engine/physics/physics.h"

namespace Ostrel {

void Lazer::OnFrame() {
  Aim(*lineRenderer_1, *collider_1);
  Aim(*lineRenderer_2, *collider_2);
}

void Lazer::Aim(LineRenderer& line, Object& collider) const {
  Object& beam = line.GetObject();
  const auto hit = Physics::CastRay(beam.Position(), beam.Forward(), distanceRaycast, layerMask);
  beam.SetActive(hit.has_value());
  if (!hit) return;
  line.points = {beam.Position(), hit->point};
  // The distance is measured in the world, and the trap may have been made larger or smaller.
  collider.SetLocalScale({1, 1, hit->distance / kColliderLength / beam.Scale().z});
}

}  // namespace Ostrel
