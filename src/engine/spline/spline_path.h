#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/spline/spline.h"

namespace Ostrel {

// A spline in the scene. It moves and turns with its object but ignores the object's scale; the
// samples it gives are in world space.
class SplinePath : public Component {
 public:
  explicit SplinePath(Spline spline) : spline(std::move(spline)) {}

  // In the object's space.
  const Spline& GetSpline() const { return spline; }
  float Length() const { return spline.Length(); }

  SplineSample AtDistance(float distance) const { return ToWorld(spline.AtDistance(distance)); }
  SplineSample AtFraction(double fraction) const { return ToWorld(spline.AtFraction(fraction)); }
  SplineSample Nearest(Vec3 position) const { return ToWorld(spline.Nearest(ToLocal(position))); }
  SplineSample NearestFrom(Vec3 position, float fromDistance) const {
    return ToWorld(spline.NearestFrom(ToLocal(position), fromDistance));
  }

 private:
  Vec3 ToLocal(Vec3 position) const;
  SplineSample ToWorld(SplineSample sample) const;

  Spline spline;
};

// Every frame, finds the place on a spline that is nearest its object and puts a target there,
// turned as the spline is.
class SplineProjector : public Component {
 public:
  // Projects at once. Either may be empty: without a target it only measures.
  void Bind(Ref<SplinePath> newSpline, Ref<Object> newTarget);
  SplinePath* GetSpline() const { return spline.Get(); }
  Object* Target() const { return target.Get(); }

  // Searches near the last result, or the whole spline if the object has leapt since.
  void Project();
  const SplineSample& Result() const { return result; }
  double Fraction() const { return result.fraction; }

  void OnFrame() override { Project(); }

 private:
  Ref<SplinePath> spline;
  Ref<Object> target;
  SplineSample result;
  std::optional<Vec3> lastPosition;
};

// Carries its object along a spline, facing the way it goes, and leaves it at the end.
class SplineFollower : public Component {
 public:
  void Restart(double fraction = 0);
  double Fraction() const { return result.fraction; }

  void OnFrame() override;

  Ref<SplinePath> spline;
  // Units a second.
  float speed = 1;

 private:
  void MoveTo(const SplineSample& sample);

  SplineSample result;
};

}  // namespace Ostrel
