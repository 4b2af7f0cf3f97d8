#pragma once

#include "engine/os/window.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace Ostrel {

// A world with an offscreen window to draw in.
class DrawingTest : public WorldTest {
 protected:
  explicit DrawingTest(Vec2i size = {540, 960}) : window(Window::Offscreen(size)) {
    World::Current().SetScreenSize(size);
  }

  // Runs one frame with drawing on and returns the screen.
  Bitmap Shot() {
    Renderer::Get().SetDrawing(true);
    World::Current().RunFrame(1.0f / 60);
    Renderer::Get().SetDrawing(false);
    return gpu::ReadScreen();
  }

  Window window;
};

}  // namespace Ostrel
