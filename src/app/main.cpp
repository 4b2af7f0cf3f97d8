#include <random>

#include "engine/os/device.h"
#include "engine/os/files.h"
#include "engine/os/window_runner.h"
#include "engine/ui/draw/atlas.h"
#include "app/command_line.h"
#include "app/game.h"
#include "app/version.h"

int main(int argc, char** argv) {
  using namespace Ostrel;
  FailWritesRatherThanDie();
  return RunProgram(kProgramName, [&] {
    CommandLine commandLine(kProgramName, "A one-finger car race: hold to drive, drag to steer.");
    std::optional<LaunchOptions> options = commandLine.Parse(argc, argv);
    if (!options) return;
    options->seed = std::random_device()();

    // Here as well as in Game, since the picture workers and the driver start threads before it.
    Device::KeepHeapCompact();
    // The loading screen's pictures are decoded while the graphics driver starts.
    for (const char* sprite : {"brand/splash", "brand/logo"}) ui::PrefetchSprite(sprite);
    Window window({.title = kGameTitle, .size = options->size});
    window.SetIcon(AssetPath("sprites/brand/app_icon.png"));
    Game game(*options);
    WindowRunner(window, game.loop).Run();
  });
}
