#include <gmock/gmock.h>

#include "support/full_disk.h"
#include "support/game_test.h"

namespace Ostrel {
namespace {

using SavingTest = GameTest;

TEST_F(SavingTest, LeavingTheAppSavesSoThatAKillLosesOnlyWhatCameAfter) {
  EnterRaceScene();
  Progress().GameCurrencyPrefs.AddCoin(70);
  Play("background\n foreground");
  Progress().GameCurrencyPrefs.AddCoin(5);

  session.reset();
  Launch();
  EXPECT_EQ(Progress().GameCurrencyPrefs.coin, 70);
}

TEST_F(SavingTest, AFullDiskKeepsTheOldProgressAndTheGameGoing) {
  EnterRaceScene();
  Progress().GameCurrencyPrefs.AddCoin(70);
  Relaunch();
  {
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

}  // namespace
}  // namespace Ostrel
