/*
 * Keeps vertices and indices in two buffers tied together by a vertex array, and draws ranges of
 * the indices as triangles. The first upload makes the three objects, and so does the first one
 * after the context is replaced, because the handles then read as empty. After that the indices
 * can be replaced alone, and indexCount follows the latest set so that Draw can check its range.
 */
#include "engine/render/gpu/geometry.h"

#include <bit>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace Ostrel::gpu {
namespace {

// GL takes an offset into the bound buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

}  // namespace

Geometry::Geometry(VertexLayout layout, Usage usage) : layout(std::move(layout)), usage(usage) {}

void Geometry::Create() {
  vertexArray = Handle(Handle::Kind::VertexArray);
  vertexBuffer = Handle(Handle::Kind::Buffer);
  indexBuffer = Handle(Handle::Kind::Buffer);
  glBindVertexArray(vertexArray.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
  // The vertex array remembers this binding, so binding the array later brings the index buffer
  // with it. The vertex buffer is remembered only through the glVertexAttribPointer calls below,
  // hence it must be bound before them.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
  GLuint location = 0;
  for (const Attribute& attribute : layout.attributes) {
    const bool bytes = attribute.type == Attribute::Type::Byte;
    glEnableVertexAttribArray(location);
    // Locations follow the order of the layout's list. Bytes are normalised: 255 reads as 1 and 51
    // as 0.2.
    glVertexAttribPointer(location++, attribute.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          bytes, static_cast<GLsizei>(layout.stride),
                          BufferOffset(attribute.offset));
  }
}

void Geometry::UploadBytes(std::span<const std::byte> vertices,
                           std::span<const std::uint32_t> indices) {
  if (!IsUploaded()) Create();
  const GLenum hint = usage == Usage::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  glBindVertexArray(vertexArray.Id());
  // Binding the vertex array does not restore this binding, and glBufferData writes to whichever
  // buffer is bound.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), hint);
  ReplaceIndices(indices);
}

void Geometry::ReplaceIndices(std::span<const std::uint32_t> indices) {
  // Without this the indices would go to the index buffer of whichever vertex array was bound
  // last.
  glBindVertexArray(vertexArray.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(),
               GL_STREAM_DRAW);
  indexCount = indices.size();
}

void Geometry::Unload() {
  vertexArray = {};
  vertexBuffer = {};
  indexBuffer = {};
  indexCount = 0;
}

void Geometry::Draw(std::size_t firstIndex, std::size_t count) const {
  if (count == 0) return;
  // indexCount survives the loss of the context, so IsUploaded is asked too. With 12 indices
  // uploaded, Draw(6, 6) passes and Draw(9, 6) throws.
  if (!IsUploaded() || firstIndex + count > indexCount) {
    throw std::out_of_range("Drawing triangles that were not uploaded");
  }
  glBindVertexArray(vertexArray.Id());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 BufferOffset(firstIndex * sizeof(std::uint32_t)));
  detail::CountDraw(static_cast<int>(count / 3));
}

}  // namespace Ostrel::gpu
