// Compiled on its own, since the display library's header defines many common words as macros.

#include "engine/os/display_watch.h"

#include <atomic>
#include <cstdlib>
#include <utility>

#include <SDL_syswm.h>

#include "engine/core/log.h"

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#endif

namespace Ostrel {
namespace {

std::atomic<bool> failed = false;
std::function<void()> lastWords;

#ifdef SDL_VIDEO_DRIVER_X11
XErrorHandler previousOnError = nullptr;
XIOErrorHandler previousOnBreak = nullptr;

int OnError(Display*, XErrorEvent* error) {
  if (!failed.exchange(true)) Log::Error("The display refused a request ({})", error->error_code);
  return 0;
}

// Must not return: the library would end the process.
int OnBreak(Display*) {
  Log::Error("The connection to the display is broken");
  // Should the last words touch the display again, they end here.
  if (auto words = std::exchange(lastWords, nullptr)) words();
  std::_Exit(EXIT_FAILURE);
}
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
#endif
}

DisplayWatch::~DisplayWatch() {
#ifdef SDL_VIDEO_DRIVER_X11
  // The answers to the window's last requests, here rather than where nobody would catch them.
  if (display != nullptr) XSync(static_cast<Display*>(display), False);
  XSetErrorHandler(previousOnError);
  XSetIOErrorHandler(previousOnBreak);
#endif
  lastWords = nullptr;
}

bool DisplayWatch::TakeFailure() { return failed.exchange(false); }

}  // namespace Ostrel
