#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gpu/context.h"

namespace Ostrel {

struct Sampling {
  enum class Filter { Nearest, Linear, Mipmapped };

  Filter filter = Filter::Linear;
  bool repeat = false;
};

// A picture that shaders read, with uv (0, 0) at its top left.
class Texture {
 public:
  explicit Texture(Bitmap picture, Sampling sampling = {});
  // With nothing in it until it is pasted or drawn into.
  Texture(int width, int height, Sampling sampling = {});
  virtual ~Texture() = default;

  int Width() const { return width; }
  int Height() const { return height; }

  // Overwrites the part whose top left corner is (x, y), and throws std::out_of_range if it does
  // not fit. Once uploaded a part takes no main memory, and so it lasts only as long as the
  // context.
  void Paste(Bitmap part, int x, int y);
  void Bind(int unit = 0) const;

 protected:
  std::uint32_t Id() const { return handle.Id(); }

 private:
  struct Part {
    Bitmap picture;
    int x, y;
  };

  void Create() const;
  void Upload(const Bitmap& part, int x, int y) const;

  int width;
  int height;
  Sampling sampling;
  Bitmap picture;
  mutable gpu::Handle handle;
  mutable std::vector<Part> pasted;
};

using TexturePtr = std::shared_ptr<const Texture>;

// A texture that can be drawn into, with a depth buffer.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, Sampling sampling = {});

  // Sends what is drawn next here. Clip-space y = -1 lands on the top row (v = 0).
  void BindAsTarget() const;
  Bitmap Read() const;

 private:
  mutable gpu::Handle framebuffer;
  mutable gpu::Handle depthBuffer;
};

}  // namespace Ostrel
