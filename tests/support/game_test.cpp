/*
 * Runs the whole game inside a test by way of a playtest session. Launch builds the session from
 * the prepared options, and Play and EnterRaceScene call it themselves when there is none.
 * Everything the scripts print gathers in one stream, from which Play cuts its own part.
 */
#include "support/game_test.h"

#include "engine/os/key_value_store.h"
#include "engine/scene/scenes.h"
#include "data/keys.h"
#include "playtest/script.h"
#include "playtest/targets.h"

namespace Ostrel {

// `folder` is declared before `options`, so it is already built when its path is used here.
GameTest::GameTest()
    : options{.dataFolder = folder / "data", .now = DateTime::Parse("2027-01-31T10:00:00")} {
  options.settings.networkCountry = "us";
  std::filesystem::create_directory(options.dataFolder);
}

void GameTest::GiveSave(const std::string& text) {
  KeyValueStore store;
  store.Open(options.dataFolder / "prefs.json");
  store.SetString(DataManager::dataKey, text);
  ASSERT_TRUE(store.Save());
}

void GameTest::Launch() {
  session.emplace(options, false, output);
  // A loaded machine must not change the frame in which an answer arrives.
  session->webPatience = 120;
}

void GameTest::EnterRaceScene() {
  if (!session) Launch();
  const auto entered = [] { return Scenes::ActiveName() == SceneKeys::GamePlay; };
  if (!session->WaitUntil(entered, Playtest::Session::kDefaultTimeOut)) {
    throw Playtest::Failure("the launch stopped at " + Playtest::OpenScreens());
  }
  // WaitUntil returns once the scene is active; one more frame then runs before the test goes on.
  session->RunFrame();
}

void GameTest::Relaunch(std::string_view now) {
  Quit();
  if (!now.empty()) options.now = DateTime::Parse(now).value();
  Launch();
}

void GameTest::Quit() {
  if (session) session->Finish();
  session.reset();
}

std::string GameTest::Play(std::string_view script) {
  if (!session) Launch();
  const size_t printedBefore = output.view().size();
  Playtest::Script(script).Run(*session);
  return output.str().substr(printedBefore);
}

bool GameTest::IsActive(std::string_view target) { return Playtest::FindTarget(target) != nullptr; }

std::string GameTest::TextOf(std::string_view target) {
  const std::string command = fmt::format("text {}", target);
  std::string printed = Play(command);
  // Drops the last character, the line break, then skips past the echoed command and one
  // separator: "text A Play" gives "Play".
  printed.pop_back();
  return printed.substr(printed.rfind(command) + command.size() + 1);
}

}  // namespace Ostrel
