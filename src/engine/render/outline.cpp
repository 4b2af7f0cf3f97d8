/*
 * Builds closed outlines as lists of points, the last joined to the first, and measures, insets
 * and triangulates them. The shape builders step through rising angles, so with positive sizes
 * their outlines run anticlockwise. Inset and Triangulate take either direction, because they ask
 * SignedArea first. The measuring and cutting rest on the sign of Turn.
 */
#include "engine/render/outline.h"

#include <algorithm>
#include <numeric>

namespace Ostrel {
namespace {

Vec2 OnCircle(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// Twice the signed area of the triangle: above 0 when `c` lies left of the way from `a` to `b`,
// and 0 when the three are in line.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 LeftNormal(const Vec2& from, const Vec2& to) {
  return Normalized({from.y - to.y, to.x - from.x, 0});
}

std::array<int, 3> CornerAt(const std::vector<int>& left, std::size_t at) {
  return {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
}

// A corner that can be cut off without taking any other point with it.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<int>& left, std::size_t at) {
  const auto [i, j, k] = CornerAt(left, at);
  const Vec2 a = outline[i], b = outline[j], c = outline[k];
  if (Turn(a, b, c) < 0) return false;
  // A flat corner holds no area and can go at once. Otherwise a point inside the triangle or on
  // its edge blocks the cut.
  return Turn(a, b, c) == 0 || std::ranges::none_of(left, [&](int index) {
           const Vec2 p = outline[index];
           // Compared by place, not number, so that a repeated point does not block its own
           // corner.
           if (p == a || p == b || p == c) return false;
           return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
         });
}

}  // namespace

std::vector<Vec2> CircleOutline(float radius, int sides) {
  std::vector<Vec2> outline;
  outline.reserve(static_cast<std::size_t>(std::max(sides, 0)));
  for (int i = 0; i < sides; ++i) outline.push_back(OnCircle(360.0f * i / sides) * radius);
  return outline;
}

std::vector<Vec2> RoundedRectangleOutline(const Vec2& size, float radius, int cornerSteps) {
  constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  cornerSteps = std::max(cornerSteps, 1);
  std::vector<Vec2> outline;
  outline.reserve(4 * static_cast<std::size_t>(cornerSteps + 1));
  for (int corner = 0; corner < 4; ++corner) {
    // The centre of the corner's arc. For a size of 4 by 2 and a radius of 0.5 the first is (1.5,
    // 0.5), and its arc runs from (2, 0.5) to (1.5, 1). The straight sides need no points of their
    // own.
    const Vec2 center = kCorners[corner] * (size / 2.0f - radius);
    for (int step = 0; step <= cornerSteps; ++step) {
      outline.push_back(center + OnCircle(90.0f * corner + 90.0f * step / cornerSteps) * radius);
    }
  }
  return outline;
}

std::vector<Vec2> StarOutline(int tips, float tipRadius, float notchRadius) {
  std::vector<Vec2> outline;
  outline.reserve(2 * static_cast<std::size_t>(std::max(tips, 0)));
  for (int i = 0; i < tips * 2; ++i) {
    // Five tips make ten points 36 degrees apart, and the even ones are the tips.
    outline.push_back(OnCircle(90 + 180.0f * i / tips) * (i % 2 == 0 ? tipRadius : notchRadius));
  }
  return outline;
}

float SignedArea(const std::vector<Vec2>& outline) {
  float twice = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Triangles from the origin to each edge; what they cover outside the outline cancels out.
    twice += Turn({0, 0}, outline[i], outline[(i + 1) % outline.size()]);
  }
  return twice / 2;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  // Keeps the mitre of a sharp tip from shooting across the shape.
  constexpr float kSharpestMitre = 0.3f;
  const float inward = SignedArea(outline) > 0 ? distance : -distance;
  const std::size_t count = outline.size();
  std::vector<Vec2> inset;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 before = LeftNormal(outline[(i + count - 1) % count], outline[i]);
    const Vec2 after = LeftNormal(outline[i], outline[(i + 1) % count]);
    // Dividing by 1 + dot puts the point at the full distance from both edges: a right angle has a
    // dot of 0 and moves by 1.41 times the distance.
    const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), kSharpestMitre);
    inset.push_back(outline[i] + mitre * inward);
  }
  return inset;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  // From here on left turns are convex. The numbers still refer to the caller's order of points.
  if (SignedArea(outline) < 0) std::ranges::reverse(left);
  std::vector<std::array<int, 3>> triangles;
  while (left.size() >= 3) {
    // An outline that crosses itself may have no ear; its last corner goes instead.
    std::size_t ear = 0;
    while (ear + 1 < left.size() && !IsEar(outline, left, ear)) ++ear;
    const auto corner = CornerAt(left, ear);
    if (Turn(outline[corner[0]], outline[corner[1]], outline[corner[2]]) > 0) {
      triangles.push_back(corner);
    }
    // One point goes in each round, ear or not, so the loop ends, with at most two triangles fewer
    // than points.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  return triangles;
}

}  // namespace Ostrel
