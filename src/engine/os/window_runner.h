#pragma once

#include <optional>

#include "engine/os/main_loop.h"
#include "engine/os/shell.h"
#include "engine/os/window.h"

namespace Ostrel {

// Runs the current world in a window, on the real clock, and carries out what it asks of the
// Device.
class WindowRunner : public Tracked {
 public:
  WindowRunner(Window& window, MainLoop& loop);
  WindowRunner(const WindowRunner&) = delete;
  WindowRunner& operator=(const WindowRunner&) = delete;
  ~WindowRunner();

  // Returns when the application has quit.
  void Run();

 private:
  void RunFrame();
  void FollowDevice();
  void StartSoundAndVibration();
  void WaitForNextFrame();

  Window& window;
  MainLoop& loop;
  std::optional<Vibrator> vibrator;
  double lastTick;
  double nextFrameDue;
  bool verticalSync = false;
};

}  // namespace Ostrel
