#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

struct SDL_Window;

namespace Ostrel {

// Watches the connection to an X display. Left alone, the system's library ends the process on a
// failed request, such as one for a window that someone else destroyed, and on a connection that
// breaks, with no chance to save. Nor does it notice a break at once: the driver may first spin
// in a swap for many seconds. There is one at a time.
class DisplayWatch {
 public:
  // On the display of `window`. `lastWords` runs when the connection breaks, and then the process
  // ends. They run too when a quit signal has gone unheard for a while, since a display that has
  // stopped answering holds the game's thread: `takeQuit` says whether one is still waiting to be
  // heard, and takes it. The watch must outlive the window, whose end the display may refuse. The
  // thread that makes it is the one that runs the game: the watch's own thread says the last words
  // only while that one is in `Wait`, never in the middle of a frame.
  DisplayWatch(SDL_Window* window, std::function<void()> lastWords, std::function<bool()> takeQuit);
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
  ~DisplayWatch();

  // Runs `wait`, a call that may hang on the display, such as showing a frame.
  void Wait(const std::function<void()>& wait);

  // A request has failed since the last look, and the window is best closed.
  static bool TakeFailure();
  // A quit signal has come. Safe in a signal handler.
  static void HearQuit();

 private:
  void Watch(int connection);
  void SpeakIfStillUnheard();

  void* display = nullptr;
  // The game's thread holds it all the time but in `Wait`, so that the watch's thread, which must
  // take it to speak, finds the game at rest between two of its steps.
  std::mutex gate;
  std::unique_lock<std::mutex> held{gate};
  std::function<bool()> takeQuit;
  std::atomic<bool> stopping = false;
  // Ends the watch's wait when the window closes.
  int wakeUp = -1;
  std::thread watcher;
};

}  // namespace Ostrel
