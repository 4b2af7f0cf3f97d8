/*
 * Runs the playtest program, and for some bad arguments the game itself, as child processes, and
 * checks their exit codes, their messages and the files they leave. A script that runs through
 * gives 0; bad input, a failed step, a failed save or an unwritten report gives 1. Children are
 * mostly given options.dataFolder, so that a test can look there for the save afterwards. The last
 * two tests play inside the test's own process instead, through Play.
 */
#include <gmock/gmock.h>

#include "engine/ui/builder.h"
#include "support/game_test.h"
#include "support/process.h"

namespace Ostrel {
namespace {

using testing::HasSubstr;

using PlaytestTest = GameTest;

TEST_F(PlaytestTest, BadInputGivesOneClearLineAndAFailure) {
  const std::string playtest = ProgramFolder() / "playtest";
  const std::string game = ProgramFolder() / "ostrel-racer";
  const std::string config = folder.Write("config.json", R"({"ads_available": 3})");
  const struct {
    std::vector<std::string> command;
    const char* script;
    const char* complaint;
  } cases[] = {
      {{game, "--fast"}, "", "--fast"},
      {{game, "--size", "540"}, "", "--size"},
      {{game, "--config", config}, "", "ads_available"},
      {{"SDL_VIDEODRIVER=dummy", game}, "", "OpenGL ES"},
      {{playtest, "--now", "2027-02-30", "-"}, "", "--now"},
      {{playtest, "--seed", "-1", "-"}, "", "--seed"},
      {{playtest, "missing.txt"}, "", "missing.txt"},
      {{playtest, "-"}, "wait 1\n\njump", "line 3 \"jump\": there is no such command"},
      {{playtest, "-"}, "wait nan", "SECONDS"},
      {{playtest, "-"}, "press 0.5", "Y is missing"},
      {{playtest, "-"}, "tap Shop/#x", "TARGET"},
  };
  // A copy, since the command grows by the data folder while the table is const.
  for (auto c : cases) {
    c.command.insert(c.command.end(), {"--data-dir", options.dataFolder});
    Process program(c.command, c.script);
    EXPECT_EQ(program.Wait(), 1) << c.complaint;
    EXPECT_THAT(program.Errors(), HasSubstr(c.complaint));
    // Exactly one newline: a second message or a usage text after the complaint would fail here.
    EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
  }
  // The config is the test's own, so none of the refused runs has left a save behind.
  EXPECT_THAT(folder.Files(), testing::ElementsAre("config.json"));
}

TEST_F(PlaytestTest, AScriptEndsInAQuitOrNamesTheLineThatFailed) {
  const std::vector<std::string> command = {ProgramFolder() / "playtest", "--data-dir",
                                            options.dataFolder, "-"};
  Process failing(command, "wait 1\nuntil Nowhere 0.5");
  EXPECT_EQ(failing.Wait(), 1);
  EXPECT_THAT(failing.Errors(), HasSubstr("line 2 \"until Nowhere 0.5\""));
  EXPECT_THAT(failing.Errors(), HasSubstr("open screens: PopupFirstLoading"));

  Process passing(command, "# Half a second.\nwait 0.5\n");
  EXPECT_EQ(passing.Wait(), 0);
  // Half a second comes to 30 frames, which is 60 to a second of game time. The match stops at the
  // wall time, which differs from run to run.
  EXPECT_THAT(passing.Output(), testing::StartsWith("done frames=30 game_seconds=0.5 wall"));
  EXPECT_TRUE(FileExists(options.dataFolder / "prefs.json"));
}

// Sparse, so that it takes no room, but more than there is memory to read it into.
TEST_F(PlaytestTest, AStoreFarLargerThanAnySaveIsMovedAsideAndTheGameSavesAnew) {
  constexpr std::uintmax_t kSize = std::uintmax_t{1} << 40;
  const Path store = folder.Write("data/prefs.json", "{");
  std::filesystem::resize_file(store, kSize);
  Process game({ProgramFolder() / "playtest", "--data-dir", store.parent_path(), "-"}, "home");
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_THAT(game.Errors(), HasSubstr("it is kept as " + store.native() + ".corrupt"));
  ASSERT_TRUE(FileExists(store.native() + ".corrupt"));
  // The old store is kept at its full length, not as a copy cut short.
  EXPECT_EQ(std::filesystem::file_size(store.native() + ".corrupt"), kSize);
  EXPECT_THAT(ReadFile(store).value(), HasSubstr("GameChallengePrefs"));
}

TEST_F(PlaytestTest, AReportThatCannotBeWrittenWholeIsAFailure) {
  // Its lines go to a file, which the limit cuts short.
  Process limited({"prlimit", "--fsize=16", ProgramFolder() / "playtest", "--data-dir",
                   options.dataFolder, "-"},
                  "wait 0.5\n");
  EXPECT_EQ(limited.Wait(), 1);
  // The first 16 bytes of the report: 14 for "done frames=30", a space and the g of game_seconds.
  EXPECT_EQ(limited.Output(), "done frames=30 g");
}

// The game plays on after a save that fails, as it must for a player, but the run has failed. A
// shot that can't be written fails the run too, and yet the game quits as ever, and saves.
TEST_F(PlaytestTest, ASaveOrAShotThatFailsIsAFailureAndTheGameStillQuitsAndSaves) {
  const std::vector<std::string> playtest = {ProgramFolder() / "playtest", "--data-dir",
                                             options.dataFolder, "-"};
  const Path store = options.dataFolder / "prefs.json";
  // Too little for the save, but enough for the error message to come through whole.
  std::vector<std::string> limited = {"prlimit", "--fsize=8192"};
  limited.insert(limited.end(), playtest.begin(), playtest.end());
  Process fullDisk(limited, "wait 0.5\n");
  EXPECT_EQ(fullDisk.Wait(), 1);
  EXPECT_THAT(fullDisk.Errors(),
              HasSubstr("playtest: Cannot save " + store.native() + ": File too large\n"));
  // A failed save must not leave a partial file under the store's name, where the next launch
  // would read it.
  EXPECT_FALSE(FileExists(store));

  // The folder named missing is never made, so the shot has nowhere to go.
  const std::string shot = folder / "missing/shot.png";
  Process badShot(playtest, "wait 0.5\nshot " + shot);
  EXPECT_EQ(badShot.Wait(), 1);
  EXPECT_THAT(badShot.Errors(),
              HasSubstr(fmt::format("line 2 \"shot {0}\": cannot write {0}", shot)));
  EXPECT_TRUE(FileExists(store));
}

TEST_F(PlaytestTest, TapSwipesAListToReachItsTargetAndPressesNothingOnTheWay) {
  EnterRaceScene();
  std::vector<int> clicked;
  const ui::Builder screen = ui::Canvas::Create("Screen", 500).GetObject();
  const auto list = screen.Child("List").Size(600, 500).Scroll().Column().FitContent();
  // Forty rows of 120 make at least 4800 in a list 500 high, so only a few are in view at once and
  // the targets have to be swiped to. The rows share one name and are told apart by number.
  for (int i = 0; i < 40; ++i) {
    list.Button("Row", {World::Current(), [&clicked, i] { clicked.push_back(i); }}).Size(600, 120);
  }

  // Rows are numbered from 0, and a name without a number means the first. The list thus has to
  // move down to 39, then back up to 20 and to 0. A swipe that pressed a row on its way would add
  // an entry to clicked.
  Play("wait 0.1\n tap Screen/Row#39\n tap Screen/Row#20\n tap Screen/Row");
  EXPECT_THAT(clicked, testing::ElementsAre(39, 20, 0));
}

TEST_F(PlaytestTest, TheSameSeedGivesTheSameGame) {
  // With music and sounds or without: they draw numbers of their own.
  const auto saveAfterMonkey = [this](const char* name, bool heard) {
    options.dataFolder = folder / name;
    Launch();
    Progress().GameSettingPrefs.music = Progress().GameSettingPrefs.sound = heard;
    EnterRaceScene();
    Play("monkey 150");
    // The next random number shows whether both games have drawn equally many, which the save
    // alone might not tell.
    const std::string state = fmt::format("{} {}", Time::Frame(), Random::Game().Next());
    // These settings are saved too, so both runs set them alike before they quit, or the files
    // would differ by them.
    Progress().GameSettingPrefs.music = Progress().GameSettingPrefs.sound = true;
    Quit();
    return state + ReadFile(options.dataFolder / "prefs.json").value();
  };
  EXPECT_EQ(saveAfterMonkey("first", true), saveAfterMonkey("second", false));
}

}  // namespace
}  // namespace Ostrel
