/*
 * Wraps the graphics context: its fixed settings, the draw state, the surface being drawn to and
 * the ownership of GL objects. One record, `current`, describes the live context, and both the
 * state cache and the handles rely on it. A Context has to exist before any Handle is made, and GL
 * must already be current on the thread when it is constructed. Surfaces are bound through
 * BindSurface, so that scissor areas can be placed within the viewport.
 */
#include "engine/render/gpu/context.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

namespace Ostrel::gpu {
namespace {

// What we know of the current context; plain data, so that static handles may outlive everything.
struct Known {
  // Numbers are not reused by later contexts, so a handle can tell whether its id still belongs to
  // the current one.
  int number = 0;  // 0 while there is none
  Area viewport;
  std::optional<DrawState> state;
  FrameCounts counts;
  int buffers = 0;
  int textures = 0;
};

constinit Known current;
constinit int contextsMade = 0;
constinit Area screenArea;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// Each mode leaves a usable alpha behind, for pictures that are drawn over something else later.
void ApplyBlend(Blend blend) {
  Switch(GL_BLEND, blend != Blend::Opaque);
  if (blend == Blend::Additive) {
    // Adds light and keeps the alpha that was there.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Alpha builds up as coverage: 0.5 over 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75. Modes other
    // than Alpha take the colour as premultiplied.
    glBlendFuncSeparate(blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA,
                        GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

GLuint Generate(Handle::Kind kind) {
  GLuint id = 0;
  switch (kind) {
    case Handle::Kind::Buffer:
      glGenBuffers(1, &id);
      break;
    case Handle::Kind::VertexArray:
      glGenVertexArrays(1, &id);
      break;
    case Handle::Kind::Texture:
      glGenTextures(1, &id);
      break;
    case Handle::Kind::Framebuffer:
      glGenFramebuffers(1, &id);
      break;
    case Handle::Kind::Renderbuffer:
      glGenRenderbuffers(1, &id);
      break;
    case Handle::Kind::Program:
      id = glCreateProgram();
      break;
  }
  return id;
}

void Delete(Handle::Kind kind, GLuint id) {
  switch (kind) {
    case Handle::Kind::Buffer:
      glDeleteBuffers(1, &id);
      break;
    case Handle::Kind::VertexArray:
      glDeleteVertexArrays(1, &id);
      break;
    case Handle::Kind::Texture:
      glDeleteTextures(1, &id);
      break;
    case Handle::Kind::Framebuffer:
      glDeleteFramebuffers(1, &id);
      break;
    case Handle::Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &id);
      break;
    case Handle::Kind::Program:
      glDeleteProgram(id);
      break;
  }
}

void Tally(Handle::Kind kind, int change) {
  if (kind == Handle::Kind::Buffer) current.buffers += change;
  if (kind == Handle::Kind::Texture) current.textures += change;
}

}  // namespace

Context::Context() {
  // Also forgets the cached state, so the first SetState issues all its calls.
  current = {.number = ++contextsMade};
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);
  // Pulls decals towards the viewer, so that they win against the surface they lie on. It acts
  // only while SetState has the offset enabled.
  glPolygonOffset(-2, -8);
  // Rows of pixels are packed without padding; the default of 4 would misread a row of 3 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// Handles that outlive the context now test false and make no GL calls when destroyed.
Context::~Context() { current = {}; }

bool HasContext() { return current.number != 0; }

void SetScreenArea(Area area) { screenArea = area; }
Area ScreenArea() { return screenArea; }
void BindScreen() { detail::BindSurface(0, screenArea); }

Bitmap ReadScreen() {
  BindScreen();
  Bitmap picture = detail::ReadArea(screenArea);
  // GL reads the bottom row first, and a Bitmap starts with the top one.
  picture.FlipVertically();
  for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

// Does nothing when the state is already set. The settings below must therefore change only here,
// or the cache would skip calls that are needed.
void SetState(const DrawState& state) {
  if (current.state == state) return;
  current.state = state;
  ApplyBlend(state.blend);
  Switch(GL_DEPTH_TEST, state.depth != Depth::Off);
  glDepthMask(state.depth == Depth::TestAndWrite);
  Switch(GL_CULL_FACE, state.cull != Cull::None);
  // Clockwise faces are the front ones, as the constructor set them.
  glCullFace(state.cull == Cull::Clockwise ? GL_FRONT : GL_BACK);
  Switch(GL_POLYGON_OFFSET_FILL, state.decal);
}

// The area counts from the corner of the bound viewport. GL rejects negative sizes, so they become
// 0, which lets no pixel through.
void SetScissor(Area area) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(current.viewport.x + area.x, current.viewport.y + area.y, std::max(area.width, 0),
            std::max(area.height, 0));
}

void ClearScissor() { glDisable(GL_SCISSOR_TEST); }

void ClearColor(const Color& color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  // A clear obeys the depth mask, so writing must be on first. Going through SetState keeps the
  // cache true, but replaces the caller's state.
  SetState({.depth = Depth::TestAndWrite});
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Finish() { glFinish(); }

FrameCounts Counts() { return current.counts; }
void ResetCounts() { current.counts = {}; }
int LiveBufferCount() { return current.buffers; }
int LiveTextureCount() { return current.textures; }

Handle::Handle(Kind kind) : kind(kind), context(current.number) {
  if (!HasContext()) throw std::logic_error("Drawing needs a graphics context");
  id = Generate(kind);
  Tally(kind, 1);
}

// An id of 0 makes the source test false, so the object is deleted only once.
Handle::Handle(Handle&& other) noexcept
    : kind(other.kind), id(std::exchange(other.id, 0)), context(other.context) {}

// Swaps, so what this handle held lives on in `other` until that is destroyed.
Handle& Handle::operator=(Handle&& other) noexcept {
  std::swap(kind, other.kind);
  std::swap(id, other.id);
  std::swap(context, other.context);
  return *this;
}

Handle::~Handle() {
  // An id from an earlier context may name a different object in this one, and must not be
  // deleted.
  if (!*this) return;
  Delete(kind, id);
  Tally(kind, -1);
}

Handle::operator bool() const { return id != 0 && context == current.number; }

void detail::BindSurface(std::uint32_t framebuffer, Area viewport) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  current.viewport = viewport;
  // The old scissor was placed by the previous viewport.
  ClearScissor();
}

Bitmap detail::ReadArea(Area area) {
  Bitmap picture(area.width, area.height);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.Pixels().data());
  return picture;
}

void detail::CountDraw(int triangles) {
  ++current.counts.draws;
  current.counts.triangles += triangles;
}

}  // namespace Ostrel::gpu
