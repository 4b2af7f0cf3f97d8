// The real program, in a real window, on a display of its own.

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/process.h"
#include "support/terminal.h"

// Last, since its macros take over common words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Ostrel {
namespace {

using testing::HasSubstr;

// Far longer than any of it takes, so that a loaded machine passes too.
bool Eventually(const std::function<bool()>& condition) {
  for (int attempt = 0; attempt < 2000; ++attempt) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// A desktop that is shutting down kills what still runs a few seconds after the display has gone,
// so this checks a time: the save must come well before.
bool AppearsWithinASecond(const Path& file) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (!FileExists(file)) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    OpenDisplay();
    if (HasFatalFailure()) return;
    game.emplace(GameCommand());
    ASSERT_TRUE(Eventually([this] { return HasLogged("SDK is initialized"); })) << game->Errors();
    window = std::stoul(Xdotool({"search", "--name", "Ostrel Racer"}));
  }

  void OpenDisplay() {
    ASSERT_TRUE(Eventually([this] { return server.Output().ends_with('\n'); })) << server.Errors();
    displayName = fmt::format(":{}", std::stoi(server.Output()));
    display.reset(XOpenDisplay(displayName.c_str()));
    ASSERT_TRUE(display);
  }

  // `before` comes between the settings of the environment and the game: more settings, or a
  // program that runs it.
  std::vector<std::string> GameCommand(const std::vector<std::string>& before = {}) const {
    // With no message bus to find, the window system would fork one off; in a sanitized build
    // the child can then wait for ever on an allocator lock that another thread held at the fork.
    // A bus that is named but not there is the desktop without one.
    std::vector<std::string> command = {
        "DISPLAY=" + displayName, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (data / "no-bus").string()};
    command.insert(command.end(), before.begin(), before.end());
    command.insert(command.end(), {ProgramFolder() / "ostrel-racer", "--data-dir", data.GetPath(),
                                   "--size", "900x1600"});
    return command;
  }

  bool HasLogged(std::string_view text) {
    if (!game->IsRunning()) throw std::runtime_error("The game has ended:\n" + game->Errors());
    return game->Errors().find(text) != std::string::npos;
  }

  std::string Xdotool(std::vector<std::string> command) const {
    command.insert(command.begin(), {"DISPLAY=" + displayName, "xdotool"});
    Process tool(command);
    EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
    return tool.Output();
  }

  // As a window manager does for the close button.
  void CloseWindow() const {
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = window,
                     .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);
    XSendEvent(display.get(), window, False, NoEventMask, &event);
    XSync(display.get(), False);
  }

  // Wider than the picture, which then lies between two bars.
  void WidenWindow() const {
    XMoveResizeWindow(display.get(), window, 0, 0, 800, 400);
    XSync(display.get(), False);
  }

  // In the widened window. A new player's first touch must land on the prompt, the one place the
  // tutorial leaves open.
  void TapTheStartArea() const { Xdotool({"mousemove", "400", "305", "click", "1"}); }

  bool StartsARaceUnderTheMouse() {
    WidenWindow();
    return Eventually([this] {
      TapTheStartArea();
      return HasLogged("Race 1 has started");
    });
  }

  void ExpectCleanQuitThatSaves() {
    EXPECT_EQ(game->Wait(), 0) << game->Errors();
    EXPECT_THAT(game->Errors(), testing::Not(HasSubstr("Exception")));
    EXPECT_THAT(ReadFile(data / "prefs.json").value_or(""), HasSubstr("GameInfoPrefs"));
  }

  // Whether the game's window shows a picture in its middle. Each launch opens another window.
  bool HasDrawn() {
    Process search({"DISPLAY=" + displayName, "xdotool", "search", "--name", "Ostrel Racer"});
    if (search.Wait() != 0) return false;
    window = std::stoul(search.Output());
    // The window goes with a game that ends, and the error would end the test.
    const auto reportError = XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
    XWindowAttributes shape{};
    XGetWindowAttributes(display.get(), window, &shape);
    const std::unique_ptr<XImage, void (*)(XImage*)> middle(
        XGetImage(display.get(), window, shape.width / 2, shape.height / 2, 1, 1, AllPlanes,
                  ZPixmap),
        [](XImage* image) { XDestroyImage(image); });
    XSetErrorHandler(reportError);
    return middle && XGetPixel(middle.get(), 0, 0) != 0;
  }

  Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x480x24", "-nolisten", "tcp"}};
  std::string displayName;
  std::unique_ptr<Display, decltype(&XCloseDisplay)> display{nullptr, XCloseDisplay};
  TempFolder data;
  std::optional<Process> game;
  ::Window window = 0;
};

TEST_F(WindowTest, FitsTheDesktopStartsARaceUnderTheMouseAndQuitsWhenClosed) {
  XWindowAttributes shape;
  XGetWindowAttributes(display.get(), window, &shape);
  EXPECT_LE(shape.height, 480);
  EXPECT_NEAR(shape.width, shape.height * 9 / 16, 1);

  EXPECT_TRUE(StartsARaceUnderTheMouse());
  CloseWindow();
  ExpectCleanQuitThatSaves();
}

// Closing the terminal that started the game, or losing the display, would lose all since the
// last save: races alone don't save.
enum class Ending { Hangup, Terminate, Interrupt, WindowDestroyed, ClientKilled, ServerKilled };

class WindowEndingTest : public WindowTest, public testing::WithParamInterface<Ending> {};

TEST_P(WindowEndingTest, SavesHoweverTheGameIsEndedFromOutside) {
  // What the launch may have saved already.
  std::filesystem::remove(data / "prefs.json");
  const std::string id = std::to_string(window);
  switch (GetParam()) {
    case Ending::Hangup:
      return game->Signal(SIGHUP), ExpectCleanQuitThatSaves();
    case Ending::Terminate:
      return game->Signal(SIGTERM), ExpectCleanQuitThatSaves();
    case Ending::Interrupt:
      return game->Signal(SIGINT), ExpectCleanQuitThatSaves();
    case Ending::WindowDestroyed:
      return Xdotool({"windowclose", id}), ExpectCleanQuitThatSaves();
    case Ending::ClientKilled:
      Xdotool({"windowkill", id});
      break;
    case Ending::ServerKilled:
      ASSERT_TRUE(StartsARaceUnderTheMouse());
      // Or the test goes with it.
      display.reset();
      // Stopped first, so that the game is caught waiting on it in the middle of a frame: from
      // there the driver can spin for many seconds on the broken connection before the library
      // sees that it is broken.
      server.Signal(SIGSTOP);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      server.Signal(SIGKILL);
      break;
  }
  EXPECT_TRUE(AppearsWithinASecond(data / "prefs.json")) << "The display went, the save waited";
  EXPECT_EQ(game->Wait(), 1) << game->Errors();
  EXPECT_THAT(game->Errors(), HasSubstr("The connection to the display is broken"));
  EXPECT_THAT(ReadFile(data / "prefs.json").value_or(""), HasSubstr("GameInfoPrefs"));
}

std::string NameOf(const testing::TestParamInfo<Ending>& ending) {
  constexpr const char* kNames[] = {"Hangup",          "Terminate",    "Interrupt",
                                    "WindowDestroyed", "ClientKilled", "ServerKilled"};
  return kNames[static_cast<int>(ending.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowEndingTest,
                         testing::Values(Ending::Hangup, Ending::Terminate, Ending::Interrupt,
                                         Ending::WindowDestroyed, Ending::ClientKilled,
                                         Ending::ServerKilled),
                         NameOf);

// A display server that is suspended, as a remote desktop's may be, holds the game's thread in the
// driver until it goes on: a quit must save all the same, and in good time.
TEST_F(WindowTest, SavesOnAQuitSignalWhileTheDisplayHasStoppedAnswering) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    if (!game) game.emplace(GameCommand());
    ASSERT_TRUE(Eventually([this] { return HasLogged("On screen"); })) << game->Errors();
    std::filesystem::remove(data / "prefs.json");
    server.Signal(SIGSTOP);
    // Time for the game to be caught waiting on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    game->Signal(signal);
    EXPECT_TRUE(AppearsWithinASecond(data / "prefs.json")) << "The quit waited on the display";
    server.Signal(SIGCONT);
    EXPECT_EQ(game->Wait(), 0) << game->Errors();
    EXPECT_THAT(ReadFile(data / "prefs.json").value_or(""), HasSubstr("GameInfoPrefs"));
    game.reset();
  }
}

// Past a limit on the size of files the system ends a program at its first write beyond it,
// unless the program has said that it would rather see the write fail. The graphics driver fills a
// cache of its shaders from the first frame, and here the log goes to a file.
TEST_F(WindowTest, PlaysOnAndQuitsUnderALimitOnFileSizes) {
  // Now each launch is a returning player's, which writes nothing before its first line of log.
  CloseWindow();
  ExpectCleanQuitThatSaves();
  const TempFolder emptyCache;
  const struct {
    const char* limit;
    std::string cache;
    bool saves;
  } cases[] = {// Room for a save, but not for the driver's first cache.
               {"131072", "MESA_SHADER_CACHE_DIR=" + emptyCache.GetPath().native(), true},
               {"1", "MESA_SHADER_CACHE_DISABLE=true", false},
               {"0", "MESA_SHADER_CACHE_DISABLE=true", false}};
  for (const auto& c : cases) {
    std::filesystem::remove(data / "prefs.json");
    game.emplace(GameCommand({c.cache, "prlimit", fmt::format("--fsize={}", c.limit)}));
    EXPECT_TRUE(Eventually([this] { return !game->IsRunning() || HasDrawn(); }));
    if (game->IsRunning()) CloseWindow();
    EXPECT_EQ(game->Wait(), 0) << "limit " << c.limit << "\n" << game->Errors();
    EXPECT_EQ(FileExists(data / "prefs.json"), c.saves) << "limit " << c.limit;
  }
}

// Its log goes into a pipe whose reader stops after the first lines, as `| head` or a pager that
// is closed does; every line after that has nowhere to go.
class WindowLogReaderTest : public WindowTest {
 protected:
  void SetUp() override {
    OpenDisplay();
    ASSERT_EQ(mkfifo((data / "log").c_str(), 0600), 0);
  }
};

TEST_F(WindowLogReaderTest, PlaysOnAndSavesWhenTheReaderOfItsLogHasGone) {
  Process reader({"sed", "-u", "/On screen/q", data / "log"});
  game.emplace(GameCommand({"sh", "-c", "exec \"$@\" 2>\"$0\"", data / "log"}));
  ASSERT_EQ(reader.Wait(), 0);
  ASSERT_THAT(reader.Output(), HasSubstr("On screen"));
  // What the launch may have saved already.
  std::filesystem::remove(data / "prefs.json");

  // With the log gone, only the race can tell that it has started, so the start area is tapped
  // for as long as the home screen takes to take a touch, and some.
  window = std::stoul(Xdotool({"search", "--name", "Ostrel Racer"}));
  WidenWindow();
  for (int tap = 0; tap < 40 && game->IsRunning(); ++tap) {
    TapTheStartArea();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  ASSERT_TRUE(game->IsRunning()) << "Ended with " << game->Wait();
  CloseWindow();
  EXPECT_EQ(game->Wait(), 0);
  EXPECT_THAT(ReadFile(data / "prefs.json").value_or(""), HasSubstr("GameInfoPrefs"));
}

// The game as a player starts it: typed into a shell, on a terminal of the test's own.
class WindowTerminalTest : public WindowTest {
 protected:
  void SetUp() override { OpenDisplay(); }
};

// Closing the terminal hangs the game up twice, by the system and by the shell a moment apart,
// and leaves its log nowhere to go.
TEST_F(WindowTerminalTest, SavesWhenTheTerminalThatStartedItIsClosed) {
  Terminal terminal(
      {"HISTFILE=" + (data / "history").native(), "bash", "--norc", "--noprofile", "-i"});
  const Path idFile = data / "game.pid";
  // In the foreground, in a process that the shell made for it.
  terminal.Type(fmt::format("(echo $BASHPID >{}; exec env '{}')\n", idFile.native(),
                            fmt::join(GameCommand(), "' '")));
  ASSERT_TRUE(Eventually([&terminal] {
    return terminal.Shown().find("SDK is initialized") != std::string::npos;
  })) << terminal.Shown();
  const std::optional<std::string> id = ReadFile(idFile);
  ASSERT_TRUE(id);
  // What the launch may have saved already.
  std::filesystem::remove(data / "prefs.json");

  terminal.Close();
  EXPECT_EQ(terminal.Wait(std::stoi(*id)), 0);
  EXPECT_THAT(ReadFile(data / "prefs.json").value_or(""), HasSubstr("GameInfoPrefs"));
}

// `nohup` asks for the game to outlive the terminal that started it.
TEST_F(WindowTerminalTest, PlaysOnUnderNohupWhenItsTerminalIsClosed) {
  Terminal terminal(
      {"HISTFILE=" + (data / "history").native(), "bash", "--norc", "--noprofile", "-i"});
  const Path idFile = data / "game.pid";
  terminal.Type(fmt::format("cd '{}'\nnohup env '{}' &\necho $! >{}\n", data.GetPath().native(),
                            fmt::join(GameCommand(), "' '"), idFile.native()));
  ASSERT_TRUE(Eventually([this] {
    return ReadFile(data / "nohup.out").value_or("").find("On screen") != std::string::npos;
  })) << ReadFile(data / "nohup.out").value_or("");
  const std::optional<std::string> id = ReadFile(idFile);
  ASSERT_TRUE(id);
  // What the launch may have saved already.
  std::filesystem::remove(data / "prefs.json");

  terminal.Close();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  ASSERT_FALSE(FileExists(data / "prefs.json")) << "The hang-up ended the game";
  window = std::stoul(Xdotool({"search", "--name", "Ostrel Racer"}));
  CloseWindow();
  EXPECT_EQ(terminal.Wait(std::stoi(*id)), 0);
  EXPECT_THAT(ReadFile(data / "prefs.json").value_or(""), HasSubstr("GameInfoPrefs"));
}

}  // namespace
}  // namespace Ostrel
