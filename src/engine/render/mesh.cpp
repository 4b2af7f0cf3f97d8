#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Ostrel {

gpu::VertexLayout Vertex::Layout() {
  using enum gpu::Attribute::Type;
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
  if (IsEmpty()) return {};
  const Vec3 center(matrix * Vec4(Center(), 1));
  const Vec3 half = Size() / 2.0f;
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
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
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
  matrix = Mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrored ? -1.0f : 1.0f);
}

Mesh::Mesh(std::vector<Vertex> meshVertices, std::vector<std::uint32_t> meshIndices)
    : vertices(std::move(meshVertices)),
      indices(std::move(meshIndices)),
      geometry(Vertex::Layout()) {
  const auto missing = [this](std::uint32_t index) { return index >= vertices.size(); };
  if (indices.size() % 3 != 0 || std::ranges::any_of(indices, missing)) {
    throw std::invalid_argument("A mesh's indices must form triangles of its vertices");
  }
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
}

void Mesh::UnloadIfIdleSince(long frame) const {
  if (lastDrawn < frame) geometry.Unload();
}

void Mesh::FindFacing(const Vec3& eye, std::vector<std::uint32_t>& facing) const {
  facing.resize(indices.size());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3& a = vertices[indices[i]].position;
    const Vec3 front =
        glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
    // Copied either way, which is faster than a branch that cannot be foreseen.
    std::copy_n(&indices[i], 3, &facing[kept]);
    kept += glm::dot(front, eye - a) < 0 ? 0 : 3;
  }
  facing.resize(kept);
}

void Mesh::Draw(std::span<const std::uint32_t> part, long frame) const {
  lastDrawn = frame;
  if (!geometry.IsUploaded()) geometry.Upload(vertices, {});
  geometry.ReplaceIndices(part);
  geometry.Draw();
}

}  // namespace Ostrel
