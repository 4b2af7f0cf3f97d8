#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: X right, Y up, Z forward. Angles are in degrees.
namespace Ostrel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;

inline constexpr Vec3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Runs on past either end when `t` leaves 0..1, as an overshooting ease needs.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// Stops at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return Mix(from, to, Clamp01(t));
}

// Where `value` lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}

// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
float MoveTowards(float from, float to, float maxStep);
// The short way round from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// Drops the fraction, stops at the ends of int and reads not-a-number as 0.
int ToInt(double value);
int AddSaturated(int a, int b);
int MultiplySaturated(int a, int b);

// Zero for a vector no longer than 1e-5.
Vec3 Normalized(const Vec3& vector);
Vec3 ClampLength(const Vec3& vector, float maxLength);
Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal);
inline float SquaredLength(const Vec3& vector) { return glm::dot(vector, vector); }
float AngleBetween(const Vec3& a, const Vec3& b);

Quat AngleAxis(float degrees, const Vec3& axis);
// Turns about Z, then X, then Y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(const Quat& rotation);
// Points Z along `forward` with Y as near `up` as it can be. No rotation for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
// Normalised linear blend by the short way, `t` clamped to 0..1.
Quat Blend(const Quat& from, const Quat& to, float t);
// Blend at an even angular speed, `t` clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
float AngleBetween(const Quat& a, const Quat& b);

// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale = kOne);

// Channels from 0 to 1, alpha not multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Darker below 1 and lighter above, with the same alpha.
  constexpr Color Shade(float by) const { return {r * by, g * by, b * by, a}; }
  constexpr Vec3 Rgb() const { return {r, g, b}; }
  constexpr Vec4 Rgba() const { return {r, g, b, a}; }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float by) const { return {r * by, g * by, b * by, a * by}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace Ostrel
