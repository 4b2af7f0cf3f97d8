/*
 * Builds the ready-made shapes out of a few basic ones. Box is made of quads and Disc of a
 * polygon; the others become rings for Loft or a profile for Lathe. Most are laid out around the
 * origin along a fixed axis, with a matrix pushed to carry them into place and popped afterwards.
 * Tube places its own rings, and Extrude and Lathe work straight in the current frame.
 */
#include <algorithm>

#include "engine/render/mesh_builder.h"
#include "engine/render/outline.h"

namespace Ostrel {
namespace {

using Ring = std::vector<Vec3>;

// Takes the Y axis, which Lathe spins round, to `axis` at `origin`.
Mat4 AlongY(const Vec3& origin, const Vec3& axis) {
  return Compose(origin, FromToRotation(kUp, axis));
}

Ring AtDepth(const std::vector<Vec2>& outline, float z) {
  Ring ring;
  for (const Vec2& point : outline) ring.emplace_back(point, z);
  return ring;
}

// The rising profile of a ball whose upper half is lifted by `stretch`.
std::vector<Vec2> BallProfile(float radius, int sides, float stretch) {
  // Steps from equator to pole: 12 sides give 3, so 30 degrees each, and 10 sides give 2. At least
  // 1 keeps the division below valid.
  const int quarter = std::max((sides + 1) / 4, 1);
  std::vector<Vec2> profile;
  for (int step = -quarter; step <= quarter; ++step) {
    const float angle = kPi / 2 * step / quarter;
    // The radius at the poles is set to 0 outright, because the cosine of a rounded kPi / 2 isn't
    // quite 0 and Skin finds poles by comparing points exactly.
    const Vec2 point = Vec2(std::abs(step) == quarter ? 0 : std::cos(angle), std::sin(angle));
    if (step <= 0) profile.push_back(point * radius);
    // With a stretch the equator is written twice, at height 0 and at `stretch`, and the wall of a
    // capsule spans the two. Without one it is written once.
    if (step > 0 || (step == 0 && stretch > 0))
      profile.push_back(point * radius + Vec2(0, stretch));
  }
  return profile;
}

}  // namespace

MeshBuilder& MeshBuilder::Disc(const Vec3& center, const Vec3& normal, float radius, int sides) {
  // Polygon faces -Z, so local +Z is pointed away from `normal`.
  return PushMatrix(Compose(center, LookRotation(-normal)))
      .Polygon(CircleOutline(radius, sides))
      .Pop();
}

MeshBuilder& MeshBuilder::Box(const Vec3& center, const Vec3& size) {
  // Corners are given in half sizes: for a size of (2, 4, 6), at(1, 1, -1) is the centre plus (1,
  // 2, -3).
  const auto at = [&](float x, float y, float z) { return center + Vec3(x, y, z) * size / 2.0f; };
  // The six faces share no vertices, so the edges stay sharp whatever Smooth was set to.
  Quad(at(-1, 1, -1), at(1, 1, -1), at(1, -1, -1), at(-1, -1, -1));
  Quad(at(1, 1, 1), at(-1, 1, 1), at(-1, -1, 1), at(1, -1, 1));
  Quad(at(-1, 1, 1), at(-1, 1, -1), at(-1, -1, -1), at(-1, -1, 1));
  Quad(at(1, 1, -1), at(1, 1, 1), at(1, -1, 1), at(1, -1, -1));
  Quad(at(-1, 1, 1), at(1, 1, 1), at(1, 1, -1), at(-1, 1, -1));
  return Quad(at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), at(-1, -1, 1));
}

MeshBuilder& MeshBuilder::BevelledBox(const Vec3& center, const Vec3& size, float bevel) {
  // A bevel can't exceed half the smallest side. A size of (4, 2, 1) with a bevel of 0.8 gets 0.5;
  // both waists then lie at depth 0 and the empty faces between them are skipped.
  bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
  const auto face = RoundedRectangleOutline(Vec2(size) - 2 * bevel, 0, 1);
  const auto waist = RoundedRectangleOutline(Vec2(size), bevel, 1);
  const float half = size.z / 2;
  return Push({center})
      .Loft({AtDepth(face, -half), AtDepth(waist, bevel - half), AtDepth(waist, half - bevel),
             AtDepth(face, half)})
      .Pop();
}

MeshBuilder& MeshBuilder::Beam(const Vec3& from, const Vec3& to, float width, float height) {
  // The box is centred on the midpoint with its Z axis along the bar, so `width` is measured along
  // local X and `height` along local Y.
  return PushMatrix(Compose((from + to) / 2.0f, LookRotation(to - from)))
      .Box(kZero, {width, height, glm::distance(from, to)})
      .Pop();
}

MeshBuilder& MeshBuilder::Cylinder(const Vec3& from, const Vec3& to, float radius, int sides) {
  return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(const Vec3& from, const Vec3& to, float fromRadius, float toRadius,
                               int sides) {
  // Both rings have `sides` points even when a radius is 0, as Loft demands equal counts.
  return PushMatrix(Compose(from, LookRotation(to - from)))
      .Loft({AtDepth(CircleOutline(fromRadius, sides), 0),
             AtDepth(CircleOutline(toRadius, sides), glm::distance(from, to))})
      .Pop();
}

MeshBuilder& MeshBuilder::Capsule(const Vec3& from, const Vec3& to, float radius, int sides) {
  // The ends are the centres of the two half balls, so the shape reaches a radius beyond them:
  // points 3 apart with a radius of 0.5 make it 4 long.
  return PushMatrix(AlongY(from, to - from))
      .Lathe(BallProfile(radius, sides, glm::distance(from, to)), sides)
      .Pop();
}

MeshBuilder& MeshBuilder::Sphere(const Vec3& center, float radius, int sides) {
  return Ellipsoid(center, Vec3(radius), sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(const Vec3& center, const Vec3& radii, int sides) {
  // Scaling is left to the frame, so creases are judged on the unit ball and not on the stretched
  // shape.
  return Push({.at = center, .scale = radii}).Lathe(BallProfile(1, sides, 0), sides).Pop();
}

MeshBuilder& MeshBuilder::Torus(const Vec3& center, const Vec3& axis, float radius, float thickness,
                                int sides, int tubeSides) {
  // Three sides are the least that work: with the repeated point they make four rings and three
  // rows, enough for Skin to treat the loop as joined.
  std::vector<Vec2> profile = CircleOutline(thickness, std::max(tubeSides, 3));
  for (Vec2& point : profile) point.x += radius;
  // Repeating the first point exactly is what lets Skin see that the last ring is the first, and
  // smooth across that seam.
  profile.push_back(profile.front());
  return PushMatrix(AlongY(center, axis)).Lathe(profile, sides).Pop();
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float fromRadius, float toRadius,
                               int sides) {
  std::vector<Ring> rings;
  Vec3 up = kUp;
  const int last = static_cast<int>(path.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    // Carrying `up` from ring to ring keeps the pipe from twisting.
    const Quat frame = LookRotation(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)], up);
    up = frame * kUp;
    // The taper goes by point number, not by length: the third of five points gets the middle
    // radius however the points are spaced.
    const float radius = Mix(fromRadius, toRadius, InverseLerp(0, last, i));
    Ring& ring = rings.emplace_back(AtDepth(CircleOutline(radius, sides), 0));
    for (Vec3& point : ring) point = path[i] + frame * point;
  }
  return Loft(rings);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides,
                                const std::function<Surface(int, int)>& surfaceAt) {
  const std::vector<Vec2> circle = CircleOutline(1, sides);
  std::vector<Ring> rings;
  for (const Vec2& point : profile) {
    Ring& ring = rings.emplace_back();
    for (const Vec2& way : circle) ring.emplace_back(way.x * point.x, point.y, way.y * point.x);
  }
  // The skin isn't turned outward, so the direction of the profile decides which way it faces, and
  // a bowl can have both an inner and an outer wall. An empty `surfaceAt` leaves the current
  // surface in use.
  return AddSkin(rings, {.caps = false, .surfaceAt = surfaceAt}, false);
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, float bevel) {
  const float half = depth / 2;
  if (bevel <= 0) return Loft({AtDepth(outline, -half), AtDepth(outline, half)});
  const std::vector<Vec2> face = Inset(outline, bevel);
  // A depth of 2 with a bevel of 0.25 puts rings at -1, -0.75, 0.75 and 1. A bevel deeper than
  // half the depth stops at 0, so the waists meet instead of crossing.
  const float waist = std::max(half - bevel, 0.0f);
  return Loft({AtDepth(face, -half), AtDepth(outline, -waist), AtDepth(outline, waist),
               AtDepth(face, half)});
}

}  // namespace Ostrel
