/*
 * Bakes lit colours into triangles and collects them in one growing list of vertices and indices.
 * AddFace and AddModel drop what the given Sight cannot see, light the rest by face normal and
 * hand the corners to AddVertex. Append joins two such lists, and Build turns the list into a mesh
 * and leaves it empty.
 */
#include "race/track/scenery/baked_mesh.h"

#include <utility>

namespace Ostrel {

void BakedMesh::AddFace(std::initializer_list<Corner> corners, const Sight& sight, float glow) {
  const std::span<const Corner> at(corners);
  // The cross product of the two diagonals of a quad. With three corners the last is also the
  // third, so it becomes the product of two edges. Fewer than three corners must not be passed.
  const Vec3 normal =
      Normalized(glm::cross(at[2].position - at[0].position, at.back().position - at[1].position));
  if (normal == kZero || !sight.Sees(at[0].position, normal)) return;
  const Vec3 lit = Mix(light->On(normal), kOne, glow);
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const Corner& corner : at) AddVertex(corner.position, corner.color.Rgb() * lit, {});
  // A fan from the first corner, which is why the face must be convex: four corners give 0 1 2 and
  // 0 2 3.
  for (std::uint32_t i = 1; i + 1 < at.size(); ++i) {
    indices.insert(indices.end(), {first, first + i, first + i + 1});
  }
}

void BakedMesh::AddModel(const Mesh& model, const Mat4& pose, const Sight& sight, float shade) {
  if (sight.IsEmpty() || model.TriangleCount() == 0) return;
  constexpr auto kUnused = ~std::uint32_t{0};
  // The inverse transpose keeps normals square to their faces when the pose scales unevenly.
  const Mat3 normalPose = glm::transpose(glm::inverse(Mat3(pose)));
  // A mirroring pose reverses the winding, so the corners of each triangle are then read as 2, 1,
  // 0 to keep the front in front.
  const bool mirrored = glm::determinant(Mat3(pose)) < 0;
  const auto source = model.Vertices();
  const auto triangles = model.Indices();
  // Maps a vertex of the model to its copy here. A copy keeps the light of the first visible
  // triangle that used it.
  std::vector<std::uint32_t> copies(source.size(), kUnused);

  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Vertex& lead = source[triangles[i]];
    const Vec3 normal = glm::normalize(normalPose * lead.normal);
    if (!sight.Sees(pose * Vec4(lead.position, 1), normal)) continue;
    const Vec3 lit = Mix(light->On(normal) * shade, kOne, lead.finish.g / 255.0f) / 255.0f;
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t index = triangles[i + (mirrored ? 2 - k : k)];
      if (copies[index] == kUnused) {
        const Vertex& vertex = source[index];
        const Vec3 color(vertex.color.r, vertex.color.g, vertex.color.b);
        copies[index] = AddVertex(pose * Vec4(vertex.position, 1), color * lit, vertex.uv);
      }
      indices.push_back(copies[index]);
    }
  }
}

void BakedMesh::Append(const BakedMesh& other) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const std::uint32_t index : other.indices) indices.push_back(first + index);
}

std::uint32_t BakedMesh::AddVertex(const Vec3& position, const Vec3& color, const Vec2& uv) {
  // The added half rounds to the nearest byte: 0.5 becomes 128, and 1 becomes 255.5, which is cut
  // to 255.
  const glm::u8vec3 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
  Vertex& vertex = vertices.emplace_back();
  vertex.position = position;
  vertex.normal = kUp;
  vertex.uv = uv;
  vertex.color = {bytes.r, bytes.g, bytes.b, 255};
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

MeshPtr BakedMesh::Build() {
  vertices.shrink_to_fit();
  indices.shrink_to_fit();
  return std::make_shared<const Mesh>(std::exchange(vertices, {}), std::exchange(indices, {}));
}

}  // namespace Ostrel
