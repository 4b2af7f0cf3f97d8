#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Ostrel {

struct SplinePoint {
  Vec3 position;
  // Which way is up here. Rolling it about the curve banks the spline.
  Vec3 up{0, 1, 0};
};

// A place on a spline, with the frame of the curve there.
struct SplineSample {
  Vec3 position;
  Vec3 forward{0, 0, 1};
  Vec3 up{0, 1, 0};
  // From the start, along the curve.
  float distance = 0;
  // The same as a share of the whole length, 0 to 1.
  double fraction = 0;

  Vec3 Right() const { return glm::cross(up, forward); }
  Quat Rotation() const { return glm::quat_cast(glm::mat3(Right(), up, forward)); }
};

// A smooth open curve through control points, measured by length. Asking for a place before its
// start or past its end gives that end.
class Spline {
 public:
  Spline() = default;
  // Neighbouring points should differ by well under a quarter turn, in heading and in roll.
  // With fewer than two distinct points the spline has no length.
  explicit Spline(std::vector<SplinePoint> controlPoints);

  std::span<const SplinePoint> Points() const { return points; }
  float Length() const { return length; }

  SplineSample AtDistance(float distance) const;
  SplineSample AtFraction(double fraction) const;

  // The nearest place on the whole curve.
  SplineSample Nearest(Vec3 position) const;
  // The place abreast of `position` that is reached by walking from `fromDistance`. Cheap, and not
  // misled where the curve passes close to itself, as in a loop.
  SplineSample NearestFrom(Vec3 position, float fromDistance) const;

 private:
  // The curve is kept as frames at even steps of length, so that every query is one blend.
  struct Frame {
    Vec3 position;
    Vec3 forward{0, 0, 1};
    Vec3 up{0, 1, 0};
  };

  void Bake();
  size_t StepAt(float distance) const;
  SplineSample Blend(size_t step, float share) const;

  std::vector<SplinePoint> points;
  std::vector<Frame> frames{2};
  float length = 0;
  float stepLength = 0;
};

}  // namespace Ostrel
