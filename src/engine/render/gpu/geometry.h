#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu/context.h"

namespace Ostrel::gpu {

struct Attribute {
  // A Byte reads in the shader as a float from 0 to 1.
  enum class Type { Float, Byte };

  Type type;
  int components;
  std::size_t offset;
};

struct VertexLayout {
  std::size_t stride;
  std::vector<Attribute> attributes;
};

// Indexed triangles in the driver's memory: a vertex buffer and an index buffer.
class Geometry {
 public:
  enum class Usage { Static, EveryFrame };

  explicit Geometry(VertexLayout layout, Usage usage = Usage::Static);

  // False before the first upload, and again once the context has been replaced.
  bool IsUploaded() const { return static_cast<bool>(vertexArray); }

  // Replaces the contents. `vertices` is any contiguous range of the layout's vertex type.
  template <class Vertices>
  void Upload(const Vertices& vertices, std::span<const std::uint32_t> indices) {
    UploadBytes(std::as_bytes(std::span(vertices)), indices);
  }

  // For uploaded vertices.
  void ReplaceIndices(std::span<const std::uint32_t> indices);
  void Unload();

  // With the program in use, the bound textures and the last state set.
  void Draw() const { Draw(0, indexCount); }
  void Draw(std::size_t firstIndex, std::size_t count) const;

 private:
  void Create();
  void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

  VertexLayout layout;
  Usage usage;
  Handle vertexArray;
  Handle vertexBuffer;
  Handle indexBuffer;
  std::size_t indexCount = 0;
};

}  // namespace Ostrel::gpu
