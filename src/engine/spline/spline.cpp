/*
 * Fits a smooth cubic between each pair of control points, measures the curve and resamples it
 * into frames at even lengths. Trace walks the cubics finely, Bake turns that trace into frames,
 * and every query then comes down to a Blend of two neighbouring frames. The constructors leave at
 * least two frames, even for an empty or single-point spline, because Blend reads the one after
 * its step.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <cmath>

namespace Ostrel {
namespace {

constexpr float kFrameSpacing = 1;
constexpr float kFewestSteps = 64;
constexpr float kMostSteps = 100'000;
constexpr float kTiny = 1e-5f;

Vec3 UnitOr(Vec3 v, Vec3 fallback) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : fallback;
}

// Gives the part of `up` square to `forward`, which must be a unit vector. If next to nothing is
// left, a spare axis that cannot be parallel stands in: while forward.y stays under 0.9, the
// vertical axis keeps a square part longer than 0.43.
Vec3 SquareTo(Vec3 forward, Vec3 up) {
  const Vec3 spare = std::abs(forward.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, -1);
  const auto flatten = [&](Vec3 v) { return v - forward * glm::dot(v, forward); };
  return UnitOr(flatten(up), glm::normalize(flatten(spare)));
}

// The cubic between two control points, for one of their members.
struct Cubic {
  // The slopes are per unit of t, not of length, which is why Stretch multiplies them by the
  // chord.
  Vec3 from, fromSlope, to, toSlope;

  Vec3 At(float t) const {
    const float u = 1 - t;
    return from + (to - from) * (t * t * (3 - 2 * t)) + (fromSlope * u - toSlope * t) * (t * u);
  }

  Vec3 SlopeAt(float t) const {
    const float u = 1 - t;
    return (to - from) * (6 * t * u) + fromSlope * (u * (1 - 3 * t)) + toSlope * (t * (3 * t - 2));
  }
};

float Chord(std::span<const SplinePoint> points, size_t first) {
  return glm::distance(points[first].position, points[first + 1].position);
}

// The member's change per unit of length at a point: that of the parabola through its neighbours.
Vec3 Slope(std::span<const SplinePoint> points, size_t i, Vec3 SplinePoint::*member) {
  const auto along = [&](size_t first) {
    return (points[first + 1].*member - points[first].*member) / Chord(points, first);
  };
  if (i == 0) return along(0);
  if (i + 1 == points.size()) return along(i - 1);
  const float before = Chord(points, i - 1), after = Chord(points, i);
  // The nearer neighbour weighs more: chords of 1 and 3 with slopes of 4 and 8 give (4 * 3 + 8 *
  // 1) / 4 = 5.
  return (along(i - 1) * after + along(i) * before) / (before + after);
}

Cubic Stretch(std::span<const SplinePoint> points, size_t first, Vec3 SplinePoint::*member) {
  const float chord = Chord(points, first);
  return {points[first].*member, Slope(points, first, member) * chord, points[first + 1].*member,
          Slope(points, first + 1, member) * chord};
}

// Samples the curve finely but unevenly, measuring as it goes.
std::vector<SplineSample> Trace(std::span<const SplinePoint> points) {
  std::vector<SplineSample> trace;
  double distance = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Cubic position = Stretch(points, i, &SplinePoint::position);
    const Cubic up = Stretch(points, i, &SplinePoint::up);
    // A chord of 1 gets 8 pieces, one of 10 gets 20 and one of 300 gets 512.
    const int pieces = static_cast<int>(std::clamp(Chord(points, i) * 2, 8.f, 512.f));
    // Piece 0 of a later stretch is the same place as the last piece of the one before, so it is
    // skipped.
    for (int piece = i == 0 ? 0 : 1; piece <= pieces; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(pieces);
      const Vec3 at = position.At(t);
      if (!trace.empty()) distance += glm::distance(at, trace.back().position);
      trace.push_back(
          {at, UnitOr(position.SlopeAt(t), {0, 0, 1}), up.At(t), static_cast<float>(distance)});
    }
  }
  return trace;
}

}  // namespace

Spline::Spline(std::vector<SplinePoint> controlPoints) : points(std::move(controlPoints)) {
  const auto coincide = [](const SplinePoint& a, const SplinePoint& b) {
    // Negated so that a NaN distance counts as coinciding and the later point is dropped.
    return !(glm::distance(a.position, b.position) > kTiny);
  };
  points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
  if (points.size() == 1) frames.assign(2, {points[0].position});
  if (points.size() > 1) Bake();
}

void Spline::Bake() {
  const std::vector<SplineSample> trace = Trace(points);
  // A length that is not finite leaves the default frames and a length of 0.
  if (!std::isfinite(trace.back().distance)) return;
  length = trace.back().distance;
  // A curve 250.5 long gets 251 steps of about 0.998, one 10 long still gets 64, and one 200,000
  // long gets 100,000 steps of 2.
  const float steps = std::clamp(std::ceil(length / kFrameSpacing), kFewestSteps, kMostSteps);
  stepLength = length / steps;
  frames.resize(static_cast<size_t>(steps) + 1);

  // Distances only rise in both lists, so `next` never has to go back and one pass over the trace
  // is enough.
  size_t next = 1;
  for (size_t i = 0; i < frames.size(); ++i) {
    const float distance = std::min(static_cast<float>(i) * stepLength, length);
    while (next + 1 < trace.size() && trace[next].distance < distance) ++next;
    const SplineSample &a = trace[next - 1], &b = trace[next];
    const float t = (distance - a.distance) / std::max(b.distance - a.distance, kTiny);
    const Vec3 forward = UnitOr(glm::mix(a.forward, b.forward, t), a.forward);
    frames[i] = {a.position + (b.position - a.position) * t, forward,
                 SquareTo(forward, glm::mix(a.up, b.up, t))};
  }
}

size_t Spline::StepAt(float distance) const {
  if (!(distance > 0 && length > 0)) return 0;
  // Capped so that step + 1 is still a frame: with 65 frames the last step is 63, even at the full
  // length.
  return std::min(static_cast<size_t>(std::min(distance, length) / stepLength), frames.size() - 2);
}

SplineSample Spline::Blend(size_t step, float share) const {
  const Frame &a = frames[step], &b = frames[step + 1];
  const Vec3 forward = UnitOr(glm::mix(a.forward, b.forward, share), a.forward);
  // Worked out from the step in double, so the end gives exactly 1. Step 16 of 64 with a share of
  // 0.5 gives 16.5 / 64 = 0.2578125.
  const double fraction =
      (static_cast<double>(step) + share) / static_cast<double>(frames.size() - 1);
  return {a.position + (b.position - a.position) * share, forward,
          SquareTo(forward, glm::mix(a.up, b.up, share)), static_cast<float>(fraction * length),
          fraction};
}

SplineSample Spline::AtDistance(float distance) const {
  if (!(distance > 0 && length > 0)) return Blend(0, 0);
  if (distance >= length) return Blend(frames.size() - 2, 1);
  const size_t step = StepAt(distance);
  return Blend(step, std::clamp(distance / stepLength - static_cast<float>(step), 0.f, 1.f));
}

SplineSample Spline::AtFraction(double fraction) const {
  return AtDistance(static_cast<float>(std::clamp(fraction, 0.0, 1.0) * length));
}

SplineSample Spline::Nearest(Vec3 position) const {
  // Only picks the closest frame; NearestFrom then refines the place between frames.
  const auto nearest = std::ranges::min_element(frames, {}, [&](const Frame& frame) {
    const Vec3 offset = position - frame.position;
    return glm::dot(offset, offset);
  });
  return NearestFrom(position, static_cast<float>(nearest - frames.begin()) * stepLength);
}

SplineSample Spline::NearestFrom(Vec3 position, float fromDistance) const {
  // Judging by the planes across the curve, not by the chords, keeps the answer free of steps
  // when the position is well to one side of a bend.
  const auto lead = [&](size_t i) {
    // Positive when the position lies ahead of the plane through frame i that is square to the
    // curve.
    return glm::dot(position - frames[i].position, frames[i].forward);
  };
  size_t step = StepAt(fromDistance);
  while (step + 2 < frames.size() && lead(step + 1) > 0) ++step;
  while (step > 0 && lead(step) < 0) --step;

  const float past = lead(step), left = -lead(step + 1);
  if (!(past > 0 && length > 0)) return Blend(step, 0);
  // Being 0.3 past one plane and 0.1 short of the next gives a share of 0.75. Beyond the last
  // plane the answer is the end.
  return Blend(step, left > 0 ? past / (past + left) : 1);
}

}  // namespace Ostrel
