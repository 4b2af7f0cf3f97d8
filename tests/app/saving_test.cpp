/*
 * Checks that progress survives whatever interrupts it: a kill, a full disk, a second copy on the
 * same folder. The tests store known amounts, disturb the saving, launch again and compare what is
 * loaded. Quit ends a game with a save, while session.reset() drops it without one, so the choice
 * between them decides what the next launch finds.
 */
#include <algorithm>
#include <csignal>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/process.h"

namespace Ostrel {
namespace {

using SavingTest = GameTest;

TEST_F(SavingTest, LeavingTheAppSavesSoThatAKillLosesOnlyWhatCameAfter) {
  EnterRaceScene();
  Progress().GameCurrencyPrefs.AddCoin(70);
  Play("background\n foreground");
  Progress().GameCurrencyPrefs.AddCoin(5);

  // No Quit here, so the 5 coins added after the background step are lost and 70 remain.
  session.reset();
  Launch();
  EXPECT_EQ(Progress().GameCurrencyPrefs.coin, 70);
}

TEST_F(SavingTest, AFullDiskKeepsTheOldProgressAndTheGameGoing) {
  EnterRaceScene();
  Progress().GameCurrencyPrefs.AddCoin(70);
  Relaunch();
  {
    // The disk is full until this block ends, so the save at Quit fails as well. The launch after
    // it must find the earlier 70 coins, not 75.
    const FullDisk disk(100);
    EnterRaceScene();
    Progress().GameCurrencyPrefs.AddCoin(5);
    Play("wait 10\n background\n foreground\n wait 1");
    Quit();
  }
  EXPECT_TRUE(log.Contains("Cannot save"));
  Launch();
  EXPECT_EQ(Progress().GameCurrencyPrefs.coin, 70);
}

// Or the one that quit last would undo what the other had saved.
TEST_F(SavingTest, ASecondCopyOnTheSameDataFolderSaysSoAndEnds) {
  Launch();
  const std::vector<std::string> command = {ProgramFolder() / "playtest", "--data-dir",
                                            options.dataFolder, "-"};
  Process second(command, "wait 1\n");
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Errors(), testing::HasSubstr("Another copy is already running on the data"));
  EXPECT_FALSE(FileExists(options.dataFolder / "prefs.json"));

  // Once the first copy has quit, the folder is free and the same command succeeds.
  Quit();
  Process after(command, "wait 1\n");
  EXPECT_EQ(after.Wait(), 0) << after.Errors();
}

// The saves begun and not yet renamed into place, and those of killed copies.
std::set<Path> Drafts(const Path& folder) {
  std::set<Path> drafts;
  std::error_code ignored;
  // With the error code passed in, a folder that can't be opened gives no entries instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    if (entry.path().extension() == ".tmp") drafts.insert(entry.path());
  }
  return drafts;
}

TEST_F(SavingTest, AKillOfTheRealGameWhileItSavesKeepsTheProgressWhole) {
  Launch();
  Progress().GameCurrencyPrefs.AddCoin(777);
  Progress().GameInfoPrefs.level = 9;
  Quit();
  const std::vector<std::string> command = {ProgramFolder() / "playtest", "--now",
                                            "2027-01-31T10:00:00",        "--data-dir",
                                            options.dataFolder,           "-"};
  std::string saves;
  // Enough saves to keep the copy busy until the kill arrives.
  for (int i = 0; i < 400; ++i) saves += "background\n foreground\n";

  Random random;
  for (int round = 0; round < 12; ++round) {
    // Killed copies leave drafts behind, so the wait below is for a name that isn't in this set.
    // The comparison needs both sides sorted, as a std::set is.
    const std::set<Path> before = Drafts(options.dataFolder);
    Process game(command, saves);
    // Until this copy begins its first save.
    while (game.IsRunning() && std::ranges::includes(before, Drafts(options.dataFolder))) {
      std::this_thread::yield();
    }
    // Into this save or one of those that follow.
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 8'000)));
    game.Signal(SIGKILL);
    // 128 + 9 = 137 means that the kill ended it. A copy that had finished by itself would give
    // another code, and the round would prove nothing.
    ASSERT_EQ(game.Wait(), 128 + SIGKILL) << "round " << round;

    Launch();
    EXPECT_EQ(Progress().GameCurrencyPrefs.coin, 777) << "round " << round;
    EXPECT_EQ(Progress().GameInfoPrefs.level, 9) << "round " << round;
    // This also lets go of the data folder, or the next round's copy would be turned away as a
    // second one.
    session.reset();
  }
  EXPECT_FALSE(log.Contains("Cannot read"));
  // What the killed copies were writing goes with the next save.
  Launch();
  Quit();
  EXPECT_THAT(folder.Files(), testing::ElementsAre("data/clock", "data/prefs.json"));
}

}  // namespace
}  // namespace Ostrel
