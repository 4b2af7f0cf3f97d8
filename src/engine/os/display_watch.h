#pragma once

#include <functional>

struct SDL_Window;

namespace Ostrel {

// Watches the connection to an X display. Left alone, the system's library ends the process on a
// failed request, such as one for a window that someone else destroyed, and on a connection that
// breaks, with no chance to save. There is one at a time.
class DisplayWatch {
 public:
  // On the display of `window`. `lastWords` runs when the connection breaks, and then the process
  // ends. The watch must outlive the window, whose end the display may refuse.
  DisplayWatch(SDL_Window* window, std::function<void()> lastWords);
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
  ~DisplayWatch();

  // A request has failed since the last look, and the window is best closed.
  static bool TakeFailure();

 private:
  void* display = nullptr;
};

}  // namespace Ostrel
