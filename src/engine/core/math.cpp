/*
 * Scalar, vector and rotation helpers on top of glm, taking and returning degrees and using
 * radians only inside. Normalized returns exactly kZero for a vector too short to have a
 * direction, and the rotation builders compare against that to catch a missing axis. Angles wrap
 * through Repeat, and integer sums and products saturate through ToInt.
 */
#include "engine/core/math.h"

#include <limits>

namespace Ostrel {
namespace {

constexpr float kTiny = 1e-5f;

Vec3 AnyPerpendicular(const Vec3& unit) {
  // The cross product of parallel vectors is zero and can't be normalised, so a vector close to
  // the Y axis is crossed with kForward instead.
  return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

}  // namespace

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // Rounding down makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330.
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land a tiny negative value on `length` itself.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float MoveTowards(float from, float to, float maxStep) {
  // Within one step it lands on the target exactly: from 0 to 10 by 3 goes 3, 6, 9, 10.
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20. From 10 to 350 it is 340, which becomes
  // -20. Exactly half a turn stays 180.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Clamping would let not-a-number through, and converting that to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int AddSaturated(int a, int b) { return ToInt(static_cast<double>(a) + b); }

// A double may round a very large product, but only one far outside int, which is clamped anyway.
int MultiplySaturated(int a, int b) { return ToInt(static_cast<double>(a) * b); }

Vec3 Normalized(const Vec3& vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : kZero;
}

Vec3 ClampLength(const Vec3& vector, float maxLength) {
  const float length = glm::length(vector);
  return length > maxLength ? vector * (maxLength / length) : vector;
}

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal) {
  // A zero normal gives a zero unit, which leaves the vector as it was.
  const Vec3 unit = Normalized(normal);
  return vector - unit * glm::dot(vector, unit);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine loses
  // precision.
  return Degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat Euler(const Vec3& degrees) {
  return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
         glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
  const Mat3 axes = glm::mat3_cast(rotation);
  const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // `level` is never negative, so pitch stays in -90..90 before wrapping. Euler(120, 0, 0)
  // therefore comes back as about (60, 180, 180), the same rotation in other angles.
  Vec3 angles{std::atan2(-forward.y, level), 0, 0};
  if (level > 1e-4f) {
    angles.y = std::atan2(forward.x, forward.z);
    angles.z = std::atan2(right.y, up.y);
  } else {
    // Straight up or down, yaw and roll are one and the same turn: call it yaw.
    angles.y = std::atan2(-right.z, right.x);
  }
  return {Repeat(Degrees(angles.x), 360), Repeat(Degrees(angles.y), 360),
          Repeat(Degrees(angles.z), 360)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // With `up` zero or parallel to `forward` there is no sideways direction to derive, so any will
  // do.
  if (x == kZero) x = AnyPerpendicular(z);
  return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // For opposite vectors both the cross product and 1 + cosine vanish, leaving no axis to turn
  // about.
  if (cosine < kTiny - 1) return AngleAxis(180, AnyPerpendicular(a));
  // Normalising this halves the angle: at 90 degrees it is 1 and a unit axis, scaled to 0.707
  // each, which is a quarter turn. A zero input gives no rotation.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Blend(const Quat& from, const Quat& to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation, so flipping the sign picks the shorter
  // way.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float AngleBetween(const Quat& a, const Quat& b) {
  const Quat turn = glm::conjugate(a) * b;
  // Dropping the sign of w measures the shorter way, so the result lies in 0..180.
  return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace Ostrel
