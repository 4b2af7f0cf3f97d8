#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

// Flat closed outlines, as MeshBuilder fills and extrudes them. X is right and Y is up.
namespace Ostrel {

std::vector<Vec2> CircleOutline(float radius, int sides);
std::vector<Vec2> RoundedRectangleOutline(const Vec2& size, float radius, int cornerSteps = 3);
// Tips and notches in turn, the first tip straight up.
std::vector<Vec2> StarOutline(int tips, float tipRadius, float notchRadius);

// Positive when the outline runs anticlockwise.
float SignedArea(const std::vector<Vec2>& outline);
// Moves every edge inward by `distance`.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance);
// Anticlockwise triangles of point numbers that fill the outline, whichever way it runs.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace Ostrel
