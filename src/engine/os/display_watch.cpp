// Compiled on its own, since the display library's header defines many common words as macros.

#include "engine/os/display_watch.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <string_view>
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

// Long enough for the game's thread to hear a quit itself between two frames, or to wake from its
// nap in the background; short enough that a quit still saves within a second.
constexpr std::chrono::milliseconds kQuitHeardWithin(500);

// Rung by the quit signals' handler. Made once and never closed, so that a handler that runs as a
// watch ends never writes to a number that has since gone to another file.
std::atomic<int> quitBell = -1;

int QuitBell() {
  static const int bell = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  quitBell = bell;
  return bell;
}

using Clock = std::chrono::steady_clock;

constexpr Clock::time_point kNever = Clock::time_point::max();

// -1 for ever.
int MillisecondsUntil(Clock::time_point due) {
  if (due == kNever) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

[[noreturn]] void SayLastWords(std::string_view why, int exitCode) {
  const std::scoped_lock lock(speaking);
  if (auto words = std::exchange(lastWords, nullptr)) {
    Log::Error("{}", why);
    words();
  }
  std::_Exit(exitCode);
}

[[noreturn]] void SayLastWordsOnBreak() {
  SayLastWords("The connection to the display is broken", EXIT_FAILURE);
}

#ifdef SDL_VIDEO_DRIVER_X11
XErrorHandler previousOnError = nullptr;
XIOErrorHandler previousOnBreak = nullptr;

int OnError(Display*, XErrorEvent* error) {
  if (!failed.exchange(true)) Log::Error("The display refused a request ({})", error->error_code);
  return 0;
}

// Must not return: the library would end the process.
int OnBreak(Display*) { SayLastWordsOnBreak(); }
#endif

}  // namespace

DisplayWatch::DisplayWatch(SDL_Window* window, std::function<void()> words,
                           std::function<bool()> takeQuit)
    : takeQuit(std::move(takeQuit)) {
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
  if (wakeUp < 0 || QuitBell() < 0) return;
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

void DisplayWatch::HearQuit() {
  const int saved = errno;
  if (const int bell = quitBell; bell >= 0) eventfd_write(bell, 1);
  errno = saved;
}

// A connection that the server has closed reads as hung up at once, long before the library
// notices, and asking for that reads nothing that the library is owed.
void DisplayWatch::Watch(int connection) {
  const int bell = quitBell;
  pollfd waits[] = {{.fd = connection, .events = POLLRDHUP, .revents = 0},
                    {.fd = wakeUp, .events = POLLIN, .revents = 0},
                    {.fd = bell, .events = POLLIN, .revents = 0}};
  Clock::time_point quitDue = kNever;
  for (;;) {
    const int ready = poll(waits, std::size(waits), MillisecondsUntil(quitDue));
    if (ready < 0 && errno != EINTR) return;
    if (stopping) return;
    if ((waits[0].revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) {
      const std::scoped_lock lock(gate);
      if (!stopping) SayLastWordsOnBreak();
      return;
    }
    if ((waits[2].revents & POLLIN) != 0) {
      eventfd_t rings = 0;
      eventfd_read(bell, &rings);
      if (quitDue == kNever) quitDue = Clock::now() + kQuitHeardWithin;
    } else if (Clock::now() >= quitDue) {
      quitDue = kNever;
      SpeakIfStillUnheard();
    }
  }
}

// Once the game's thread rests in `Wait`, a quit that it has still not taken is one that it can't
// hear: it is held by a display that no longer answers.
void DisplayWatch::SpeakIfStillUnheard() {
  const std::scoped_lock lock(gate);
  if (stopping || !takeQuit()) return;
  SayLastWords("The display does not answer, so the game quits without it", EXIT_SUCCESS);
}

}  // namespace Ostrel
