// Compiled on its own, since the display library's header defines many common words as macros.

#include "engine/os/display_watch.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <utility>

#include <SDL_syswm.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/core/log.h"

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#endif

namespace Ostrel {
namespace {

std::atomic<bool> failed = false;
std::function<void()> lastWords;
// Held by whichever thread says the last words until the process ends, so that they are said
// once. Should they touch the display again, the same thread comes back here and ends at once.
std::recursive_mutex speaking;

[[noreturn]] void SayLastWords() {
  const std::scoped_lock lock(speaking);
  if (auto words = std::exchange(lastWords, nullptr)) {
    Log::Error("The connection to the display is broken");
    words();
  }
  std::_Exit(EXIT_FAILURE);
}

#ifdef SDL_VIDEO_DRIVER_X11
XErrorHandler previousOnError = nullptr;
XIOErrorHandler previousOnBreak = nullptr;

int OnError(Display*, XErrorEvent* error) {
  if (!failed.exchange(true)) Log::Error("The display refused a request ({})", error->error_code);
  return 0;
}

// Must not return: the library would end the process.
int OnBreak(Display*) { SayLastWords(); }
#endif

}  // namespace

DisplayWatch::DisplayWatch(SDL_Window* window, std::function<void()> words) {
  lastWords = std::move(words);
  failed = false;
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    display = info.info.x11.display;
  }
  previousOnError = XSetErrorHandler(OnError);
  previousOnBreak = XSetIOErrorHandler(OnBreak);
  if (display == nullptr) return;
  wakeUp = eventfd(0, EFD_CLOEXEC);
  if (wakeUp < 0) return;
  const int connection = ConnectionNumber(static_cast<Display*>(display));
  watcher = std::thread([this, connection] { Watch(connection); });
#endif
}

DisplayWatch::~DisplayWatch() {
  if (watcher.joinable()) {
    stopping = true;
    eventfd_write(wakeUp, 1);
    held.unlock();
    watcher.join();
  }
  if (wakeUp >= 0) close(wakeUp);
#ifdef SDL_VIDEO_DRIVER_X11
  // The answers to the window's last requests, here rather than where nobody would catch them.
  if (display != nullptr) XSync(static_cast<Display*>(display), False);
  XSetErrorHandler(previousOnError);
  XSetIOErrorHandler(previousOnBreak);
#endif
  lastWords = nullptr;
}

void DisplayWatch::Wait(const std::function<void()>& wait) {
  held.unlock();
  wait();
  held.lock();
}

bool DisplayWatch::TakeFailure() { return failed.exchange(false); }

// A connection that the server has closed reads as hung up at once, long before the library
// notices, and asking for that reads nothing that the library is owed.
void DisplayWatch::Watch(int connection) {
  pollfd waits[] = {{.fd = connection, .events = POLLRDHUP, .revents = 0},
                    {.fd = wakeUp, .events = POLLIN, .revents = 0}};
  while (poll(waits, std::size(waits), -1) < 0 && errno == EINTR) {
  }
  const std::scoped_lock lock(gate);
  if (!stopping && (waits[0].revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) SayLastWords();
}

}  // namespace Ostrel
