#pragma once

#include <filesystem>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/render/renderer.h"
#include "data/data_manager.h"
#include "playtest/racing.h"

namespace Ostrel {

// The whole game on its home screen, past the tutorial, with a data folder of its own.
class BenchGame {
 public:
  explicit BenchGame(bool drawn) : session({.dataFolder = folder}, drawn, output) {
    TutorialPrefs& tutorial = Progress().TutorialPrefs;
    tutorial.curState = tutorial.saveState = TutState::Done;
    Renderer::Get().SetDrawing(false);
    Playtest::GoHome(session);
    Renderer::Get().SetDrawing(drawn);
    session.Wait(0.1f);
  }
  ~BenchGame() { std::filesystem::remove_all(folder); }

  Path folder = std::filesystem::temp_directory_path() / fmt::format("ostrel-bench-{}", getpid());
  std::ostringstream output;
  Playtest::Session session;
};

}  // namespace Ostrel
