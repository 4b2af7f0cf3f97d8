/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns what SDL reports into WindowEvents.
 * NextEvent looks first for a quit from a signal or the display watch, then polls SDL until
 * Translate finds an event with a meaning here. Mouse and touch share one path, which ends in
 * pixels from the bottom left of the picture. Native owns what was opened and lets go of it in
 * reverse order. On X11 an on-screen window swaps and waits for events through the display watch.
 */
#include "engine/os/window.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/os/display_watch.h"
#include "engine/os/leak_check.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/screen_wait.h"

namespace Ostrel {
namespace {

using Kind = WindowEvent::Kind;

// The left mouse button is reported as a finger with this id.
constexpr int64_t kMouseFinger = -1;
constexpr glm::ivec2 kSmallestWindow(135, 240);
// Leaves room for the title bar.
constexpr float kDesktopShare = 0.93f;

// Call it straight after the SDL call that failed, since it reads SDL's latest error.
[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// The hints come before the start of the video subsystem, which reads the driver's name as it
// starts. If that start fails, the constructor throws and the destructor doesn't run, so nothing
// is shut down that never started.
class VideoSystem {
 public:
  explicit VideoSystem(bool offscreen) {
    if (offscreen) {
      // At this priority the hint wins over an SDL_VIDEODRIVER set in the environment.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
      // An offscreen window opened earlier in this process leaves its hint behind, which would
      // make this one offscreen too.
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // An on-screen window has its own, and nobody reads an offscreen window's events, so there a
    // signal must still end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would report a touch a second time, as a mouse press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Or the driver is started twice, first through GLX, which adds a tenth of a second.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Otherwise SDL asks the window manager to bypass the compositor for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Lock-free, so that a handler may use it.
std::atomic<int> quitSignalled = 0;
static_assert(std::atomic<int>::is_always_lock_free);

// Each asks the game to quit, and so to save. SIGHUP comes when the terminal that started the game
// is closed.
class QuitSignals {
 public:
  // Keeps the handlers it finds, so that the destructor can put them back. The new handler does no
  // more than set the atomic flag and tell the display watch, and the saving is left to the main
  // loop, once NextEvent has returned a Quit.
  QuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) {
      quitSignalled = 1;
      DisplayWatch::HearQuit();
    };
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      // One that came in ignored stays so: `nohup`, or a job that a script started in the
      // background, has asked the game to outlive its terminal.
      sigaction(kSignals[i], nullptr, &previous[i]);
      if (previous[i].sa_handler == SIG_IGN) continue;
      // A second SIGINT or SIGTERM ends the process, should the quit hang. Not so a hang-up:
      // closing the terminal brings one from the system and one from the shell, a moment apart.
      action.sa_flags = kSignals[i] == SIGHUP ? 0 : SA_RESETHAND;
      sigaction(kSignals[i], &action, nullptr);
    }
  }
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals() {
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous[i], nullptr);
  }

 private:
  static constexpr int kSignals[] = {SIGHUP, SIGINT, SIGTERM};
  struct sigaction previous[std::size(kSignals)]{};
};

// In one step, or a signal that came between a look and a reset would be lost, and a second
// Ctrl-C, finding the first unheard, would end the game unsaved.
bool TakeQuitSignal() { return quitSignalled.exchange(0) != 0; }

bool IsQuitAsked() {
  // Taken before the test below, where a display failure would cut the `||` short and leave the
  // signal to raise a second quit on the next call.
  const bool signalled = TakeQuitSignal();
  return DisplayWatch::TakeFailure() || signalled;
}

// Shrinks a window that is larger than the usable desktop, by one factor for both sides so that
// its shape stays. For 1080x1920 on a desktop of 1920x1040 the factors are 1.65 and 0.50, and the
// smaller gives 544x967. A size that fits, or a desktop that can't be measured, leaves the size as
// it was.
glm::ivec2 FitDesktop(glm::ivec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  if (size.x <= desktop.w && size.y <= desktop.h) return size;
  const glm::vec2 room = glm::vec2(desktop.w, desktop.h) * kDesktopShare / glm::vec2(size);
  return glm::vec2(size) * std::min(room.x, room.y);
}

SDL_Window* OpenWindow(const Window::Settings& settings) {
  // The attributes must be set before the window is created, since SDL chooses the window's pixel
  // format by them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  // An offscreen window gets exactly the size asked for, whatever the desktop's.
  const glm::ivec2 size = settings.offscreen ? settings.size : FitDesktop(settings.size);
  const Uint32 flags = settings.offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          size.x, size.y, SDL_WINDOW_OPENGL | flags);
}

// `place` is in fractions of the window from its top left.
WindowEvent FingerEvent(Kind kind, int64_t finger, glm::vec2 place, const Window& window) {
  // Flips y to point up, scales to pixels, then moves the origin to the picture's corner. In a
  // window of 1000x800 the picture is 600x800 at (200, 0), so a place of (0.5, 0.25) is pixel
  // (500, 600) and comes out as (300, 600). A place beside the picture gives a value below 0 or
  // past its size.
  const glm::vec2 pixel = glm::vec2(place.x, 1 - place.y) * glm::vec2(window.Size());
  return {kind, finger, pixel - glm::vec2(window.Picture().corner)};
}

std::optional<WindowEvent> WindowChange(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return WindowEvent{Kind::Hidden};
    case SDL_WINDOWEVENT_RESTORED:
    // Maximizing can bring back a minimized window too, so it counts as being shown.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return WindowEvent{Kind::Shown};
    default:
      return std::nullopt;
  }
}

// Both Enter keys give the same Key. A key outside the table gives nothing, and NextEvent goes on
// to the next event.
std::optional<WindowEvent> KeyChange(Kind kind, SDL_Keycode pressed) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
      {SDLK_SPACE, Key::Space},         {SDLK_s, Key::S},          {SDLK_w, Key::W}};
  for (const auto& [code, key] : kKeys) {
    if (code == pressed) return WindowEvent{.kind = kind, .key = key};
  }
  return std::nullopt;
}

std::optional<WindowEvent> Translate(const SDL_Event& event, const Window& window,
                                     glm::vec2 sizeInPoints) {
  const auto mouse = [&](Kind kind, int x, int y) {
    // SDL gives the mouse in points and a touch in fractions of the window, so the mouse is
    // divided by the size in points to match.
    return FingerEvent(kind, kMouseFinger, glm::vec2(x, y) / sizeInPoints, window);
  };
  const auto touch = [&](Kind kind) {
    return FingerEvent(kind, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, window);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.button.state == SDL_PRESSED ? Kind::FingerDown : Kind::FingerUp,
                   event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      // A mouse that moves with its left button up is no finger on the screen.
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
      return mouse(Kind::FingerMove, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return touch(Kind::FingerDown);
    case SDL_FINGERMOTION:
      return touch(Kind::FingerMove);
    case SDL_FINGERUP:
      return touch(Kind::FingerUp);
    case SDL_TEXTINPUT:
      return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_KEYDOWN:
      return KeyChange(Kind::KeyDown, event.key.keysym.sym);
    case SDL_KEYUP:
      return KeyChange(Kind::KeyUp, event.key.keysym.sym);
    case SDL_WINDOWEVENT:
      return WindowChange(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      return WindowEvent{Kind::Hidden};
    case SDL_APP_DIDENTERFOREGROUND:
      return WindowEvent{Kind::Shown};
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return WindowEvent{Kind::Quit};
    default:
      return std::nullopt;
  }
}

}  // namespace

// The largest picture between 9:21 and 3:4 that fits, centred in the window. 1000x800 is too wide
// and gives 600x800 at (200, 0); 400x1000 is too tall and gives 400x933 at (0, 33). Divisions
// round down.
PictureArea PortraitPicture(glm::ivec2 windowSize) {
  glm::ivec2 size(std::min(windowSize.x, windowSize.y * 3 / 4),
                  std::min(windowSize.y, windowSize.x * 21 / 9));
  // Keeps the picture at least a pixel wide and high when the window has no size.
  size = glm::max(size, 1);
  return {(windowSize - size) / 2, size};
}

// The order of the members matters, as they are destroyed from the last to the first: the graphics
// while their GL context exists, the context before its window, and the video system after all
// that SDL opened.
struct Window::Native {
  explicit Native(bool offscreen) : video(offscreen) {}

  // Runs before any member is destroyed, so the renderer drops its callback while the watch it
  // uses is still there.
  ~Native() { gpu::SetScreenWait(nullptr); }

  // Needs the window to be open. Signals are handled under any video driver, but the display is
  // watched under X11 alone.
  void Watch() {
    signals.emplace();
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    watch.emplace(
        window.get(),
        [this] {
          // Looked up when the display is lost and not when the watch starts, since OnDisplayLost
          // sets it after the constructor has run.
          if (lastWords) lastWords();
        },
        TakeQuitSignal);
    gpu::SetScreenWait([this](const std::function<void()>& calls) { watch->Wait(calls); });
  }

  void WaitOnDisplay(const std::function<void()>& wait) {
    if (watch) return watch->Wait(wait);
    wait();
  }

  VideoSystem video;
  std::optional<QuitSignals> signals;
  std::function<void()> lastWords;
  // Outlives the window, since the display refuses to close one that someone else destroyed.
  std::optional<DisplayWatch> watch;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  std::optional<gpu::Context> graphics;
};

Window::Window(const Settings& settings) : native(std::make_unique<Native>(settings.offscreen)) {
  // With no display SDL falls back to drawing into memory, where nobody could see the game.
  const bool unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
  // A driver named in the environment is a choice, not a fallback, and is let through.
  if (unseen && !settings.offscreen && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    throw std::runtime_error("Cannot open a display");
  }
  // From here each step needs the one before. Should one throw, `native` is already whole, and its
  // destructor closes what has been opened.
  native->window.reset(OpenWindow(settings));
  if (!native->window) Fail("Cannot open an OpenGL ES 3.0 window");
  native->context.reset(SDL_GL_CreateContext(native->window.get()));
  if (!native->context) Fail("Cannot start OpenGL ES 3.0");
  KeepLibrariesForLeakCheck();
  // Comes after the GL context, which SDL makes current as it creates it.
  native->graphics.emplace();
  const PictureArea picture = Picture();
  gpu::SetScreenArea({picture.corner.x, picture.corner.y, picture.size.x, picture.size.y});
  if (!settings.offscreen) {
    SDL_SetWindowMinimumSize(native->window.get(), kSmallestWindow.x, kSmallestWindow.y);
    native->Watch();
  }
  SetVerticalSync(false);
  // SDL may start with text input on, so it is turned off until the game asks for it.
  AcceptTyping(false);
}

Window::~Window() = default;

// In pixels, which on a high-density display are more than the points that SDL_GetWindowSize
// gives.
glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(native->window.get(), &size.x, &size.y);
  return size;
}

void Window::Present() {
  native->WaitOnDisplay([this] { SDL_GL_SwapWindow(native->window.get()); });
}

// Gives one event a call, and nothing once the queue is empty, so it is called until then. Events
// that Translate has no meaning for are skipped within the same call.
std::optional<WindowEvent> Window::NextEvent() {
  if (IsQuitAsked()) return WindowEvent{Kind::Quit};
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    glm::ivec2 points;
    SDL_GetWindowSize(native->window.get(), &points.x, &points.y);
    // A size of at least 1 keeps the mouse position from being divided by zero.
    if (auto translated = Translate(event, *this, glm::max(points, 1))) return translated;
  }
  return std::nullopt;
}

void Window::OnDisplayLost(std::function<void()> lastWords) {
  native->lastWords = std::move(lastWords);
}

void Window::WaitForEvent(float seconds) {
  // With no place given for the event, SDL leaves it in the queue, where NextEvent finds it. The
  // time is cut to whole milliseconds: 0.25 waits up to 250, and 0.0005 doesn't wait.
  native->WaitOnDisplay(
      [seconds] { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); });
}

void Window::SetIcon(const Path& file) {
  std::optional<Bitmap> icon = Bitmap::LoadPng(file);
  if (!icon) return;
  // The surface borrows the bitmap's pixels, so `icon` must outlive it; SDL makes its own copy for
  // the window. A row is four bytes a pixel, 256 for a width of 64.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon->Pixels().data(), icon->Width(), icon->Height(), 32,
                                         icon->Width() * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  SDL_SetWindowIcon(native->window.get(), surface.get());
}

void Window::SetVerticalSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void Window::KeepScreenAwake(bool awake) {
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void Window::AcceptTyping(bool accept) {
  // Compared with SDL's own state, so a repeated call changes nothing.
  if (accept == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (accept) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace Ostrel
