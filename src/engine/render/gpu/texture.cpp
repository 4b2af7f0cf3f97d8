/*
 * Holds pictures in main memory until a bind needs them in the driver. Bind creates the texture if
 * its handle reads as empty, uploads the original picture, then uploads the pasted parts in the
 * order they came and forgets them. A replaced context therefore brings back the original picture
 * but not the parts already uploaded. A render texture adds a framebuffer and a depth buffer
 * around the same texture, made when it is first a target.
 */
#include "engine/render/gpu/texture.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace Ostrel {

Texture::Texture(Bitmap picture, Sampling sampling)
    : width(picture.Width()),
      height(picture.Height()),
      sampling(sampling),
      picture(std::move(picture)) {}

Texture::Texture(int width, int height, Sampling sampling)
    : width(std::max(width, 1)), height(std::max(height, 1)), sampling(sampling) {}

void Texture::Paste(Bitmap part, int x, int y) {
  // Subtracting on the right keeps a huge part from overflowing the sum. In a texture 256 wide, a
  // part at x = 200 may be up to 56 wide.
  if (x < 0 || y < 0 || part.Width() > width - x || part.Height() > height - y) {
    throw std::out_of_range("The picture does not fit in the texture");
  }
  pasted.push_back({std::move(part), x, y});
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (handle) {
    glBindTexture(GL_TEXTURE_2D, handle.Id());
  } else {
    // Leaves the new texture bound to the chosen unit, so the uploads below reach it.
    Create();
  }
  for (const Part& part : pasted) Upload(part.picture, part.x, part.y);
  pasted.clear();
}

void Texture::Create() const {
  handle = gpu::Handle(gpu::Handle::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, handle.Id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  const GLint filter = sampling.filter == Sampling::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
  // Blending two mipmap levels would double the cost of every fetch without a GPU.
  const bool mipmapped = sampling.filter == Sampling::Filter::Mipmapped;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
  // Mipmaps serve only for shrinking, so Mipmapped enlarges with GL_LINEAR.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  Upload(picture, 0, 0);
}

void Texture::Upload(const Bitmap& part, int x, int y) const {
  // A texture made from a size alone has no picture, and keeps just the storage allocated in
  // Create.
  if (part.Pixels().empty()) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.Width(), part.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  part.Pixels().data());
  // The smaller levels are made from level 0, so they must be rebuilt after each part or they
  // would show the old picture.
  if (sampling.filter == Sampling::Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

RenderTexture::RenderTexture(int width, int height, Sampling sampling)
    : Texture(width, height, sampling) {}

void RenderTexture::BindAsTarget() const {
  if (!framebuffer) {
    // Makes sure that the texture exists before its Id is attached below. It also changes what
    // texture unit 0 holds.
    Bind();
    depthBuffer = gpu::Handle(gpu::Handle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width(), Height());
    framebuffer = gpu::Handle(gpu::Handle::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              depthBuffer.Id());
  }
  gpu::detail::BindSurface(framebuffer.Id(), {0, 0, Width(), Height()});
}

// Leaves this texture as the target, so a caller that was drawing elsewhere has to bind that
// again.
Bitmap RenderTexture::Read() const {
  BindAsTarget();
  return gpu::detail::ReadArea({0, 0, Width(), Height()});
}

}  // namespace Ostrel
