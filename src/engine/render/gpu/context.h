#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// The only code that speaks OpenGL ES. Every class here can be made with no context: it reaches the
// driver when first drawn with, and again, with what it was made from, if the context has been
// replaced.
namespace Ostrel::gpu {

// In pixels, from the bottom left of its surface.
struct Area {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const Area&) const = default;
};

// Stands for the current GL context. Whoever owns the context makes one right after it and destroys
// it right before.
class Context {
 public:
  Context();
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
};

bool HasContext();

// The part of the window that shows the game.
void SetScreenArea(Area area);
Area ScreenArea();
// Sends what is drawn next to the screen area.
void BindScreen();
// The screen area as drawn so far, opaque.
Bitmap ReadScreen();

enum class Blend { Opaque, Alpha, Premultiplied, Additive };
enum class Depth { Off, Test, TestAndWrite };
// Which triangles are left out, by their winding on the surface drawn to.
enum class Cull { None, Anticlockwise, Clockwise };

struct DrawState {
  Blend blend = Blend::Opaque;
  Depth depth = Depth::Off;
  Cull cull = Cull::None;
  // Wins the depth test against a surface that it lies on.
  bool decal = false;

  bool operator==(const DrawState&) const = default;
};

void SetState(const DrawState& state);
// Confines drawing and clearing to an area of the bound viewport, until the next bind.
void SetScissor(Area area);
void ClearScissor();
void ClearColor(const Color& color);
void ClearDepth();
// Returns once everything asked for has been drawn.
void Finish();

struct FrameCounts {
  int draws = 0;
  int triangles = 0;
};

// What has been drawn since the last reset.
FrameCounts Counts();
void ResetCounts();
// Vertex and index buffers alive in the driver.
int LiveBufferCount();
int LiveTextureCount();

// Owns one driver object. It reads as empty once the context that made it is gone.
class Handle {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  Handle() = default;
  // Throws std::logic_error when there is no context.
  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept;
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  explicit operator bool() const;
  std::uint32_t Id() const { return id; }

 private:
  Kind kind = Kind::Buffer;
  std::uint32_t id = 0;
  int context = 0;
};

// For the classes of this folder.
namespace detail {
void BindSurface(std::uint32_t framebuffer, Area viewport);
Bitmap ReadArea(Area area);
void CountDraw(int triangles);
}  // namespace detail

}  // namespace Ostrel::gpu
