#pragma once

#include "engine/os/window.h"
#include "engine/scene/world.h"

namespace Ostrel {

// Turns events and passing time into a world's frames, and keeps the application's lifecycle.
// A window feeds it from the system; a test feeds it from a script.
class MainLoop {
 public:
  explicit MainLoop(World& world) : world(world) {}

  void Handle(const WindowEvent& event);

  // Lets `seconds` pass, and runs the frame that is due: the game's, a cover's, or none.
  void Tick(float seconds);

  bool IsInBackground() const { return inBackground; }
  bool HasQuit() const { return hasQuit; }

 private:
  void RefreshPause();
  void End();

  World& world;
  bool inBackground = false;
  bool paused = false;
  bool hasQuit = false;
};

}  // namespace Ostrel
