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

void Mesh::Draw(long frame) const {
  lastDrawn = frame;
  if (!geometry.IsUploaded()) geometry.Upload(vertices, indices);
  geometry.Draw();
}

}  // namespace Ostrel
