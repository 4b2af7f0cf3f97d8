#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/spline/spline.h"
#include "race/track/track_plan.h"

namespace Ostrel {

// A cut across the road.
struct RoadSection {
  // The middle of the surface. It lies on the spline except on the landing of a jump.
  Vec3 position;
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  // Along the spline.
  float distance = 0;
  float halfWidth = 0;
  // Which way the stretch runs as seen from above, in degrees.
  float heading = 0;
  // The height of the land that the road runs through; a loop or a bridge stands above it.
  float floor = 0;
  // The road goes on from here to the next section.
  bool solid = true;
  // Position in the plan.
  std::size_t stretch = 0;

  Vec3 At(float across, float above = 0) const { return position + right * across + up * above; }
  // Level with the middle and square to the heading, however the road leans.
  Vec3 Aside(float across) const { return position + AngleAxis(heading, kUp) * kRight * across; }
  Quat Rotation() const { return LookRotation(forward, up); }
  float LowestEdge() const { return position.y - std::abs(right.y) * (halfWidth + 1); }
};

// Into how many flat strips the road between two sections must be cut to follow its twist.
int TwistStrips(const RoadSection& a, const RoadSection& b);

// The shape that a plan describes: the spline that cars follow and the surface they drive on.
class Road {
 public:
  // Sections lie about this far apart.
  static constexpr float kStep = 4;
  // What the cars and the camera need above the surface.
  static constexpr float kHeadroom = 10;

  explicit Road(TrackPlan trackPlan);

  const TrackPlan& Plan() const { return plan; }
  const Spline& GetSpline() const { return spline; }
  std::span<const RoadSection> Sections() const { return sections; }
  // In the order in which a car meets them.
  std::span<const PlannedPiece> Pieces() const { return pieces; }
  const Stretch& StretchOf(const RoadSection& section) const {
    return plan.stretches[section.stretch];
  }

  float Length() const { return sections.back().distance; }
  float StartOf(std::size_t stretch) const { return stretchStarts[stretch]; }
  float StartLine() const { return StartOf(1); }
  float FinishLine() const { return stretchStarts.back(); }
  // Between sections too. A distance off either end gives that end.
  RoadSection At(float distance) const;
  // Whether an upright cylinder keeps out of the way of the road and of the camera above it. The
  // part of the road round `apartFrom` does not count.
  bool IsClear(const Vec3& foot, float radius, float height, float apartFrom = -1e6f) const;

 private:
  void PlacePieces();

  TrackPlan plan;
  Spline spline;
  std::vector<RoadSection> sections;
  std::vector<float> stretchStarts;
  std::vector<PlannedPiece> pieces;
};

}  // namespace Ostrel
