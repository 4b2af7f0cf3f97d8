/*
 * Gathers vertices and triangles from many shapes into two arrays and hands them over as one mesh.
 * Shapes are written in their own coordinates; AddVertex and AddTriangle apply the top of the
 * frame stack, the first to position and normal, the second to winding. Surface and crease
 * settings stay in force until changed, and Build empties the arrays but leaves those settings and
 * the stack alone. A Push needs its Pop, or later shapes land in the wrong place.
 */
#include "engine/render/mesh_builder.h"

#include <stdexcept>
#include <utility>

#include "engine/render/outline.h"

namespace Ostrel {
namespace {

// Gives unit length to normals, which the shapes pass on as bare cross products. A zero vector, as
// from a collapsed triangle, becomes kUp instead of being divided by zero.
Vec3 Direction(const Vec3& vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : kUp;
}

}  // namespace

Mat4 Placement::Matrix() const { return Compose(at, Euler(turn), scale); }

MeshBuilder& MeshBuilder::Use(const Surface& next) {
  surface = next;
  return *this;
}

MeshBuilder& MeshBuilder::Use(const Color& color, float gloss, float emission) {
  return Use(Surface{color, gloss, emission});
}

MeshBuilder& MeshBuilder::Smooth(float creaseAngle) {
  creaseCosine = std::cos(Radians(creaseAngle));
  return *this;
}

MeshBuilder& MeshBuilder::PushMatrix(const Mat4& matrix) {
  // The new matrix goes on the right, so a point passes through the innermost placement first and
  // the outermost last.
  frames.push_back({frames.back().matrix * matrix});
  return *this;
}

MeshBuilder& MeshBuilder::Pop() {
  // The identity frame at the bottom has to stay, since AddVertex and AddTriangle read
  // frames.back() without a check.
  if (frames.size() == 1) throw std::logic_error("MeshBuilder::Pop without a Push");
  frames.pop_back();
  return *this;
}

MeshBuilder& MeshBuilder::Placed(const Placement& placement, const Steps& steps) {
  Push(placement);
  steps();
  return Pop();
}

MeshBuilder& MeshBuilder::Mirrored(const Steps& steps) {
  // `steps` runs twice, so a surface it sets in the first run is still in force when the second
  // begins.
  steps();
  return Placed({.scale = {-1, 1, 1}}, steps);
}

MeshBuilder& MeshBuilder::Around(const Vec3& axis, int count, const Steps& steps) {
  for (int i = 0; i < count; ++i) {
    // A count of 4 turns by 0, 90, 180 and 270 degrees; 360 is left out because it would repeat
    // the first copy.
    PushMatrix(glm::mat4_cast(AngleAxis(360.0f * i / count, axis)));
    steps();
    Pop();
  }
  return *this;
}

MeshBuilder& MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 normal = glm::cross(b - a, c - a);
  const std::uint32_t first = AddVertex({a, normal, surface, {0, 0}});
  AddVertex({b, normal, surface, {1, 0}});
  AddVertex({c, normal, surface, {1, 1}});
  return AddTriangle(first, first + 1, first + 2);
}

MeshBuilder& MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                               const Vec2& uvA, const Vec2& uvC) {
  // Crossing the diagonals gives the four corners one normal, even when they don't quite lie in
  // one plane.
  const Vec3 normal = glm::cross(c - a, d - b);
  const std::uint32_t first = AddVertex({a, normal, surface, uvA});
  AddVertex({b, normal, surface, {uvC.x, uvA.y}});
  AddVertex({c, normal, surface, uvC});
  AddVertex({d, normal, surface, {uvA.x, uvC.y}});
  return AddTriangle(first, first + 1, first + 2).AddTriangle(first, first + 2, first + 3);
}

MeshBuilder& MeshBuilder::Polygon(const std::vector<Vec2>& outline) {
  std::vector<Vec3> ring;
  ring.reserve(outline.size());
  for (const Vec2& point : outline) ring.emplace_back(point, 0);
  AddCap(ring, kBack);
  return *this;
}

// Fills a roughly flat ring so that it faces `outward`, with uv spanning its extent.
void MeshBuilder::AddCap(const std::vector<Vec3>& ring, const Vec3& outward) {
  const Vec3 normal = Direction(outward);
  // Turns the cap's plane into XY, so that dropping z flattens the ring for Triangulate. The mesh
  // still receives the ring's own points, not the flattened ones.
  const Quat toPlane = glm::inverse(LookRotation(-normal));
  std::vector<Vec2> outline;
  Bounds extent;
  for (const Vec3& point : ring) {
    outline.emplace_back(toPlane * point);
    extent.Include({outline.back(), 0});
  }
  const auto triangles = Triangulate(outline);
  if (triangles.empty()) return;
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (std::size_t i = 0; i < ring.size(); ++i) {
    // v is measured from the largest y down to the smallest, which puts 0 at the top.
    const Vec2 uv{InverseLerp(extent.min.x, extent.max.x, outline[i].x),
                  InverseLerp(extent.max.y, extent.min.y, outline[i].y)};
    AddVertex({ring[i], normal, surface, uv});
  }
  for (const auto& [a, b, c] : triangles) AddTriangle(first + c, first + b, first + a);
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, const Placement& placement, const Color& tint) {
  Push(placement);
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (Vertex vertex : mesh.Vertices()) {
    if (tint != kWhite) vertex.color = ToPixel(ToColor(vertex.color) * tint);
    AddVertex(vertex);
  }
  const auto source = mesh.Indices();
  for (std::size_t i = 0; i < source.size(); i += 3) {
    // Source indices count from the mesh's own start: with 8 vertices already here, 0, 1, 2
    // becomes 8, 9, 10.
    AddTriangle(first + source[i], first + source[i + 1], first + source[i + 2]);
  }
  return Pop();
}

std::uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
  const Frame& frame = frames.back();
  Vertex& added = vertices.emplace_back(vertex);
  added.position = frame.matrix * Vec4(vertex.position, 1);
  added.normal = Direction(frame.normals.matrix * vertex.normal);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

MeshBuilder& MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // A mirrored frame turns clockwise corners anticlockwise; swapping two of them keeps the front
  // of the face in front.
  if (frames.back().normals.mirrored) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
  return *this;
}

MeshBuilder& MeshBuilder::Recolor(std::size_t first,
                                  const std::function<Color(Vec3, Color)>& colorAt) {
  for (std::size_t i = first; i < vertices.size(); ++i) {
    // The position has already been through the frame stack, so `colorAt` sees mesh coordinates,
    // not those of the shape.
    vertices[i].color = ToPixel(colorAt(vertices[i].position, ToColor(vertices[i].color)));
  }
  return *this;
}

MeshPtr MeshBuilder::Build() {
  vertices.shrink_to_fit();
  indices.shrink_to_fit();
  return std::make_shared<const Mesh>(std::exchange(vertices, {}), std::exchange(indices, {}));
}

}  // namespace Ostrel
