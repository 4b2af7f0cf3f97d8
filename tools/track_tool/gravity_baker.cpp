/*
 * Works out the direction of gravity at each control point of a road from the surface beneath it.
 * Calculate resets the state, copies the points into world space and walks them in order, with
 * currentGravityDirection carrying the result from one point to the next.
 */
#include "track_tool/gravity_baker.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"

namespace Ostrel {

void CalculateGravityEditor::Calculate() {
  lstRoadPoint.clear();
  // Without this reset, a second run would start with the direction in which the last one ended.
  currentGravityDirection = kDown;
  GetAllPoint();
  CalculateGravity();
}

void CalculateGravityEditor::GetAllPoint() {
  const Object& owner = roadSpline->GetObject();
  for (const SplinePoint& point : roadSpline->GetSpline().Points()) {
    lstRoadPoint.push_back(
        {{owner.Position() + owner.Rotation() * point.position, owner.Rotation() * point.up}});
  }
}

void CalculateGravityEditor::CalculateGravity() {
  for (std::size_t i = 0; i < lstRoadPoint.size(); ++i) {
    // The ray still follows the gravity of the point before, which lets the direction turn
    // gradually through banks and loops. A hit on level ground with the normal (0, 1, 0) gives (0,
    // -1, 0), stored as (0, -9.81, 0) at the default scale.
    if (const auto hit = FindGround(i)) currentGravityDirection = -Normalized(hit->normal);
    lstRoadPoint[i].gravity = currentGravityDirection * gravityScale;
  }
  Log::Error("CalculateDone!");
}

void CalculateGravityEditor::RepairSplinePosition() {
  for (std::size_t i = 0; i < lstRoadPoint.size(); ++i) {
    if (const auto hit = FindGround(i)) lstRoadPoint[i].splinePoint.position = hit->point;
  }
  Log::Error("CalculateDone!");
}

std::optional<CastHit> CalculateGravityEditor::FindGround(std::size_t index) const {
  // Starts one step back against gravity, so that a point lying on the surface or slightly below
  // it can still hit the road.
  const Vec3 from = lstRoadPoint[index].splinePoint.position - currentGravityDirection;
  auto hit = Physics::CastRay(from, currentGravityDirection, raycastLength, groundLayer);
  if (!hit) Log::Error("Cant find road Ground ID: {}", index);
  return hit;
}

}  // namespace Ostrel
