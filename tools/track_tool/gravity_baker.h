#pragma once

#include <optional>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/spline/spline_path.h"

namespace Ostrel {

struct RoadPoint {
  // A copy, in world space.
  SplinePoint splinePoint;
  Vec3 gravity = kDown;
};

// Feels its way along a road as a car's gravity does, from one control point to the next. A point
// with no road under it is logged and keeps the gravity of the one before.
class CalculateGravityEditor : public Component {
 public:
  void Calculate();
  void GetAllPoint();
  void CalculateGravity();
  // Drops each copied point onto the road. The spline stays as it is.
  void RepairSplinePosition();

  Ref<SplinePath> roadSpline;
  LayerMask groundLayer = 0;
  float raycastLength = 10;
  std::vector<RoadPoint> lstRoadPoint;
  Vec3 currentGravityDirection = kDown;
  float gravityScale = 9.81f;

 private:
  std::optional<CastHit> FindGround(std::size_t index) const;
};

}  // namespace Ostrel
