/*
 * Gathers polygons into one vertex and one index list, split into batches where the style changes,
 * then uploads both lists once and issues a draw per batch. Submit leaves the lists as they are,
 * so Clear has to come before the next frame's polygons.
 */
#include "engine/ui/draw/batcher.h"

namespace Ostrel::ui {
namespace {

constexpr std::size_t kReservedVertices = 4096;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 toClip;
out vec2 uv;
out vec4 tint;
void main() {
  uv = vertexUv;
  tint = vertexColor;
  gl_Position = vec4(position * toClip - 1.0, 0.0, 1.0);
})";

constexpr const char* kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() { color = texture(picture, uv) * tint; })";

constexpr const char* kPlainShader = R"(
in vec4 tint;
out vec4 color;
void main() { color = tint; })";

}  // namespace

Batcher::Batcher()
    : geometry({sizeof(Vertex),
                {{gpu::Attribute::Type::Float, 2, offsetof(Vertex, position)},
                 {gpu::Attribute::Type::Float, 2, offsetof(Vertex, uv)},
                 {gpu::Attribute::Type::Byte, 4, offsetof(Vertex, color)}}},
               gpu::Geometry::Usage::EveryFrame),
      textured(kVertexShader, kTexturedShader),
      plain(kVertexShader, kPlainShader) {
  vertices.reserve(kReservedVertices);
  // Quads need three indices for every two vertices: four corners make six.
  indices.reserve(kReservedVertices * 3 / 2);
  batches.reserve(32);
}

void Batcher::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

void Batcher::Add(const Polygon& polygon, const Style& style) {
  // Only the last batch may grow, since joining an earlier one of the same style would change what
  // covers what.
  if (batches.empty() || batches.back().style != style) batches.push_back({style, indices.size()});
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const Corner& corner : polygon.Corners()) {
    vertices.push_back({corner.position, corner.uv, ToPixel(corner.color)});
  }
  // A fan around the first corner, which relies on the polygon being convex: corners 0 to 3 give
  // 0, 1, 2 and 0, 2, 3. Fewer than three corners add no index.
  for (std::uint32_t last = first + 2; last < vertices.size(); ++last) {
    indices.insert(indices.end(), {first, last - 1, last});
  }
  batches.back().indexCount = indices.size() - batches.back().firstIndex;
}

void Batcher::Rehearse(const Style& style) { Add(Polygon::Of({}, {}, kClear, kClear), style); }

void Batcher::Submit(Vec2 screenSize) {
  if (indices.empty()) return;
  gpu::BindScreen();
  geometry.Upload(vertices, indices);
  for (const Batch& batch : batches) {
    gpu::Program& program = batch.style.texture ? textured : plain;
    program.Use();
    // The shader then subtracts 1: on a screen 1080 wide, x = 540 becomes 540 * 2 / 1080 - 1 = 0,
    // the middle.
    program.Set("toClip", 2.0f / screenSize);
    if (batch.style.texture) batch.style.texture->Bind();
    gpu::SetState({batch.style.opaque ? gpu::Blend::Opaque : gpu::Blend::Premultiplied});
    geometry.Draw(batch.firstIndex, batch.indexCount);
  }
}

}  // namespace Ostrel::ui
