#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "data/data_manager.h"
#include "playtest/session.h"
#include "support/temp_folder.h"

namespace Ostrel {

// The whole game, played by playtest's commands, with a data folder of its own:
//
//   Launch();
//   Progress().GameCurrencyPrefs.coin = 500;
//   Play("home\n tap PopupMenuSelect/ButtonClick#0");
//   EXPECT_TRUE(IsActive("PopupShop"));
//
// Between commands a test may call into the game as it likes. A command that fails, or an exception
// out of a hook, ends the test.
class GameTest : public testing::Test {
 protected:
  GameTest();

  // What the next launch finds as the saved progress.
  void GiveSave(const std::string& text);

  // Starts the game with `options`. The progress is loaded, but no frame has run.
  void Launch();
  // Plays through the loading screen, launching first if need be.
  void EnterRaceScene();
  // Quits, which saves, and launches again: at `now` if that is given.
  void Relaunch(std::string_view now = {});
  void Quit();

  // Gives what the commands printed.
  std::string Play(std::string_view script);
  static bool IsActive(std::string_view target);
  // What the target's label shows.
  std::string TextOf(std::string_view target);

  TempFolder folder;
  // Seed 1, at 10:00 on 31 January 2027, in the United States, offline.
  LaunchOptions options;
  Log::Capture log;
  std::ostringstream output;
  std::optional<Playtest::Session> session;
};

}  // namespace Ostrel
