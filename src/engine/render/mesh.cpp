/*
 * Holds triangle meshes in main memory, with the geometry tests made on them and a driver copy
 * that comes and goes. The constructor checks the indices once, and the loops that take them three
 * at a time rely on it. FindFacing picks the triangles to draw and Draw sends that choice,
 * uploading the vertices first if the driver has none. Draw also notes the frame, from which
 * UnloadIfIdleSince decides whether to free the copy.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Ostrel {
namespace {

using Triangle = std::array<Vec3, 3>;

// A squared length or area below this counts as none, which keeps the divisions finite.
constexpr float kShortest = 1e-12f;

// s and t are shares of the way along each segment. The nearest points of the endless lines come
// first, then each share is clamped. From (0,0,0)-(4,0,0) to (6,1,0)-(6,3,0), s is 1.5 and becomes
// 1, t is -0.5 and becomes 0, and the squared distance is 5.
float SquaredDistanceBetweenSegments(const Vec3& p1, const Vec3& q1, const Vec3& p2,
                                     const Vec3& q2) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = std::max(glm::dot(d1, d1), kShortest), e = std::max(glm::dot(d2, d2), kShortest);
  const float b = glm::dot(d1, d2), c = glm::dot(d1, r), f = glm::dot(d2, r);
  const float denominator = a * e - b * b;
  // Parallel segments give a denominator of zero, and any s will do as a start.
  float s = denominator > 0 ? Clamp01((b * f - c * e) / denominator) : 0;
  float t = (b * s + f) / e;
  if (t < 0 || t > 1) {
    t = Clamp01(t);
    // Moving t changes which point of the first segment is nearest, so s is worked out again.
    s = Clamp01((b * t - c) / a);
  }
  return SquaredLength(p1 + d1 * s - p2 - d2 * t);
}

// For a point on the triangle's plane.
bool LiesInside(const Triangle& corner, const Vec3& normal, const Vec3& point) {
  for (int i = 0; i < 3; ++i) {
    const Vec3& here = corner[i];
    const Vec3& next = corner[(i + 1) % 3];
    if (glm::dot(glm::cross(next - here, point - here), normal) < 0) return false;
  }
  return true;
}

// The segment either passes through the triangle, or comes nearest to it from one of its ends or
// at one of the triangle's edges.
bool SegmentMeetsTriangle(const Vec3& from, const Vec3& to, const Triangle& corner, float margin) {
  const float reach = margin * margin;
  const Vec3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
  const float squaredNormal = glm::dot(normal, normal);
  // Heights over the triangle's plane, times the length of its normal.
  const float fromHeight = glm::dot(from - corner[0], normal);
  const float toHeight = glm::dot(to - corner[0], normal);
  // An end on the plane counts as below it. When this is true the heights differ, so the division
  // by their difference below is sound.
  const bool crosses = (fromHeight <= 0) != (toHeight <= 0);
  // A triangle without area has no usable normal, and is left to the edge tests at the end.
  if (squaredNormal > kShortest) {
    // Most triangles are wholly to one side, and farther than that.
    if (!crosses &&
        std::min(fromHeight * fromHeight, toHeight * toHeight) > reach * squaredNormal) {
      return false;
    }
    // Heights of 3 and -1 put the crossing at 3 / 4 of the way.
    if (crosses &&
        LiesInside(corner, normal, Mix(from, to, fromHeight / (fromHeight - toHeight)))) {
      return true;
    }
    // Both sides carry the squared length of the normal, which saves a root and a division. With a
    // normal of length 2, a height of 6 means a distance of 3, and 36 is compared with 4 times the
    // reach.
    const auto landsNear = [&](const Vec3& end, float height) {
      return height * height <= reach * squaredNormal &&
             LiesInside(corner, normal, end - normal * (height / squaredNormal));
    };
    if (landsNear(from, fromHeight) || landsNear(to, toHeight)) return true;
  }
  for (int i = 0; i < 3; ++i) {
    if (SquaredDistanceBetweenSegments(from, to, corner[i], corner[(i + 1) % 3]) <= reach) {
      return true;
    }
  }
  return false;
}

}  // namespace

gpu::VertexLayout Vertex::Layout() {
  using enum gpu::Attribute::Type;
  // The order sets the shader locations, from position at 0 to finish at 4.
  return {sizeof(Vertex),
          {{Float, 3, offsetof(Vertex, position)},
           {Float, 3, offsetof(Vertex, normal)},
           {Float, 2, offsetof(Vertex, uv)},
           {Byte, 4, offsetof(Vertex, color)},
           {Byte, 4, offsetof(Vertex, finish)}}};
}

Vertex::Vertex(const Vec3& position, const Vec3& normal, const Surface& surface, const Vec2& uv)
    : position(position),
      normal(normal),
      uv(uv),
      color(ToPixel(surface.color)),
      finish(ToPixel({surface.gloss, surface.emission, surface.paint, 0})) {}

void Bounds::Include(const Vec3& point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // The centre and size of an empty box read as zero, which would turn it into a box holding one
  // point.
  if (IsEmpty()) return {};
  const Vec3 center(matrix * Vec4(Center(), 1));
  const Vec3 half = Size() / 2.0f;
  // Each axis adds its reach whichever way it points. Half sizes (2, 1, 1) turned a quarter about
  // Z become (1, 2, 1).
  const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y +
                   glm::abs(matrix[2]) * half.z);
  return {center - reach, center + reach};
}

float Bounds::DistanceTo(const Vec3& point) const {
  return glm::length(glm::max(glm::max(min - point, point - max), 0.0f));
}

bool Bounds::MeetsLine(const Vec3& from, const Vec3& to, float margin) const {
  if (IsEmpty()) return false;
  const Vec3 low = min - margin, high = max + margin, way = to - from;
  // The stretch of the line, as shares of its length, that lies within the axes seen so far. Going
  // from 0 to 8 past a side from 2 to 4 narrows it to 0.25 to 0.5.
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    // Dividing by zero is avoided: such a line stays between the two sides all along or never is.
    if (way[axis] == 0) {
      if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
      continue;
    }
    const float a = (low[axis] - from[axis]) / way[axis], b = (high[axis] - from[axis]) / way[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
    if (enter > leave) return false;
  }
  return true;
}

// The cofactors turn normals as the inverse would, and survive a scale of zero.
NormalTransform::NormalTransform(const Mat4& transform) {
  const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
  mirrored = glm::dot(glm::cross(x, y), z) < 0;
  // A mirror flips the sign of the cofactors. Mirroring X gives the diagonal (1, -1, -1), which
  // the factor turns into (-1, 1, 1). Lengths are not kept: a scale of 2 makes normals 4 times as
  // long.
  matrix = Mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrored ? -1.0f : 1.0f);
}

Mesh::Mesh(std::vector<Vertex> meshVertices, std::vector<std::uint32_t> meshIndices)
    : vertices(std::move(meshVertices)),
      indices(std::move(meshIndices)),
      geometry(Vertex::Layout()) {
  // Reads the members, since the parameters have been moved from.
  const auto missing = [this](std::uint32_t index) { return index >= vertices.size(); };
  if (indices.size() % 3 != 0 || std::ranges::any_of(indices, missing)) {
    throw std::invalid_argument("A mesh's indices must form triangles of its vertices");
  }
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
}

bool Mesh::MeetsLine(const Mat4& transform, const Vec3& from, const Vec3& to, float margin) const {
  // Measured from `from`: far out on a track a float keeps too few digits for the margin.
  Mat4 placing = transform;
  placing[3] -= Vec4(from, 0);
  const auto corner = [&](std::size_t i) {
    return Vec3(placing * Vec4(vertices[indices[i]].position, 1));
  };
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    // The corners are relative to `from`, so the line starts at the origin.
    if (SegmentMeetsTriangle(kZero, to - from, {corner(i), corner(i + 1), corner(i + 2)}, margin)) {
      return true;
    }
  }
  return false;
}

void Mesh::UnloadIfIdleSince(long frame) const {
  // A mesh last drawn in frame 10 is kept for 10 and freed for 11. The next Draw uploads it again.
  if (lastDrawn < frame) geometry.Unload();
}

// `eye` is in the mesh's own space, as the vertices are not transformed here. For corners (0,0,0),
// (1,0,0) and (0,1,0), an eye at z = 5 keeps the triangle and one at z = -5 drops it. Triangles
// seen edge on are kept.
void Mesh::FindFacing(const Vec3& eye, std::vector<std::uint32_t>& facing) const {
  facing.resize(indices.size());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3& a = vertices[indices[i]].position;
    const Vec3 front =
        glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
    // Copied either way, which is faster than a branch that cannot be foreseen.
    std::copy_n(&indices[i], 3, &facing[kept]);
    // When this adds 0, the next triangle overwrites the copy just made.
    kept += glm::dot(front, eye - a) < 0 ? 0 : 3;
  }
  facing.resize(kept);
}

void Mesh::Draw(std::span<const std::uint32_t> part, long frame) const {
  lastDrawn = frame;
  // The vertices go up once without indices, because the choice of triangles is replaced at each
  // draw.
  if (!geometry.IsUploaded()) geometry.Upload(vertices, {});
  geometry.ReplaceIndices(part);
  geometry.Draw();
}

}  // namespace Ostrel
