/*
 * Places splines in the scene and moves objects by them. Queries run in the spline object's space,
 * with positions brought in by ToLocal and samples taken back out by ToWorld. The projector and
 * the follower each keep their last result, whose distance is where the next search or move
 * begins.
 */
#include "engine/spline/spline_path.h"

namespace Ostrel {
namespace {

// Further than anything travels between two projections.
constexpr float kLeap = 12;

}  // namespace

Vec3 SplinePath::ToLocal(Vec3 position) const {
  // The conjugate undoes a unit rotation.
  return glm::conjugate(GetObject().Rotation()) * (position - GetObject().Position());
}

SplineSample SplinePath::ToWorld(SplineSample sample) const {
  const Quat rotation = GetObject().Rotation();
  sample.position = GetObject().Position() + rotation * sample.position;
  sample.forward = rotation * sample.forward;
  sample.up = rotation * sample.up;
  return sample;
}

void SplineProjector::Bind(Ref<SplinePath> newSpline, Ref<Object> newTarget) {
  spline = newSpline;
  target = newTarget;
  result = {};
  // Forces a search of the whole new spline, on which the old distance means nothing.
  lastPosition.reset();
  Project();
}

void SplineProjector::Project() {
  if (!spline) return;
  const Vec3 position = GetObject().Position();
  const bool isNear = lastPosition && SquaredLength(position - *lastPosition) < kLeap * kLeap;
  result = isNear ? spline->NearestFrom(position, result.distance) : spline->Nearest(position);
  lastPosition = position;
  if (target) target->SetPose(result.position, result.Rotation());
}

void SplineFollower::Restart(double fraction) { MoveTo(spline->AtFraction(fraction)); }

void SplineFollower::OnFrame() {
  // The sample's distance stops at either end, so the follower rests there.
  if (spline) MoveTo(spline->AtDistance(result.distance + speed * Time::Delta()));
}

void SplineFollower::MoveTo(const SplineSample& sample) {
  result = sample;
  GetObject().SetPose(result.position, result.Rotation());
}

}  // namespace Ostrel
