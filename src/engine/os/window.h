#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/input/key.h"
#include "engine/os/files.h"

namespace Ostrel {

// A part of the window, in pixels from its bottom left.
struct PictureArea {
  glm::ivec2 corner;
  glm::ivec2 size;
};

// The largest centred part of a window that is between 9:21 and 3:4 in shape.
PictureArea PortraitPicture(glm::ivec2 windowSize);

struct WindowEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    Text,
    KeyDown,
    KeyUp,
    FocusGained,
    FocusLost,
    Hidden,
    Shown,
    Quit,
  };

  Kind kind = Kind::Quit;
  int64_t finger = 0;
  glm::vec2 position;  // In pixels from the picture's bottom left.
  std::string text;    // UTF-8.
  Key key = Key::Enter;
};

// The window and its OpenGL ES 3.0 context, which is current for as long as the window lives.
// There is one at a time.
class Window {
 public:
  struct Settings {
    std::string title;
    glm::ivec2 size{540, 960};
    // Draws into memory at exactly `size`, and needs no display.
    bool offscreen = false;
  };

  // Throws std::runtime_error, with one line for the user, if there is no usable display or GL.
  explicit Window(const Settings& settings);
  ~Window();

  static Window Offscreen(glm::ivec2 size) { return Window({.size = size, .offscreen = true}); }

  // The whole default framebuffer, in pixels.
  glm::ivec2 Size() const;
  PictureArea Picture() const { return PortraitPicture(Size()); }

  // Shows what has been drawn.
  void Present();

  // The next thing the player or the system did. The left mouse button is a finger. SIGHUP,
  // SIGTERM and SIGINT ask an on-screen window to quit, and so does a display that refuses a
  // request, as it does once someone else has destroyed the window.
  std::optional<WindowEvent> NextEvent();

  // Runs when the connection to the display breaks, just before the process ends, since it can go
  // on no further: the last moment to keep what matters. It may run on a thread of its own while
  // this one waits in `Present` or `WaitForEvent`, and so must not draw.
  void OnDisplayLost(std::function<void()> lastWords);

  // Sleeps until there is an event, or for `seconds` at most.
  void WaitForEvent(float seconds);

  // From a PNG file. One that can't be read leaves the system's icon.
  void SetIcon(const Path& file);
  void SetVerticalSync(bool on);
  void KeepScreenAwake(bool awake);

  // While on, typing arrives as events and a phone shows its keyboard.
  void AcceptTyping(bool accept);

 private:
  struct Native;
  std::unique_ptr<Native> native;
};

}  // namespace Ostrel
