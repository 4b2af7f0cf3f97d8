#pragma once

#include <cstdint>
#include <optional>

#include "engine/os/date_time.h"
#include "engine/os/main_loop.h"
#include "platform/settings.h"

namespace Ostrel {

struct LaunchOptions {
  Path dataFolder;
  // Of the window, in pixels.
  Vec2i size{540, 960};
  Settings settings;
  uint64_t seed = 1;
  // When set, the date starts here and moves only with the loop's ticks.
  std::optional<DateTime> now;
};

// One run of the whole game. Once made it has loaded the player's progress, and its first frame
// enters the boot scene.
class Game {
 public:
  explicit Game(const LaunchOptions& options);

  World world;
  MainLoop loop{world};
};

}  // namespace Ostrel
