/*
 * Plays whole races by script and checks what they leave: level, coins, rivals' positions and the
 * screens that follow. LaunchAtLevel puts a game past the tutorial at a chosen level, and Play
 * then drives it and returns what the script printed, from which PlaceIn takes the finishing
 * place.
 */
#include <regex>

#include "data/data_connector.h"
#include "race/car/car_base.h"
#include "race/flow/game_play.h"
#include "support/game_test.h"

namespace Ostrel {
namespace {

class Racing : public GameTest {
 protected:
  // Past the tutorial, whose steps spend and give coins of their own.
  void LaunchAtLevel(int level) {
    Launch();
    TutorialPrefs& tutorial = Progress().TutorialPrefs;
    tutorial.curState = tutorial.saveState = TutState::Done;
    Progress().GameShopPrefs.active = true;
    Progress().GameInfoPrefs.level = level;
  }

  // Without a place in the text this fails the test but still returns 1, so that a caller who
  // subtracts 1 for a table row stays in range.
  static int PlaceIn(const std::string& printed) {
    std::smatch match;
    if (!std::regex_search(printed, match, std::regex("place=([1-6])"))) ADD_FAILURE() << printed;
    return match.empty() ? 1 : std::stoi(match[1]);
  }
};

TEST_F(Racing, ThreeRacesByTouchLeaveLevelFourAndTheirPrizesInTheSave) {
  LaunchAtLevel(1);
  int coins = Progress().GameCurrencyPrefs.coin;
  for (const char* race : {"drive", "drive straight", "drive"}) {
    Play("home");
    coins += Tables().DB_GameOver.GetModel(PlaceIn(Play(race)) - 1).GetReward().number;
  }
  Play("home");
  // From here the values come from the save, not from the game that earned them.
  Relaunch();
  EXPECT_EQ(Progress().GameInfoPrefs.level, 4);
  EXPECT_EQ(Progress().GameCurrencyPrefs.coin, coins);
}

TEST_F(Racing, TheSameSeedAndScriptGiveTheSameRace) {
  // Music and sounds draw numbers of their own, and must leave the race as it is.
  const auto race = [&](uint64_t seed, const char* dataFolder, bool heard) {
    Quit();
    options.seed = seed;
    options.dataFolder = folder / dataFolder;
    LaunchAtLevel(12);
    Progress().GameSettingPrefs.music = Progress().GameSettingPrefs.sound = heard;
    std::string trace = Play("home\n drive");
    for (const Ref<CarBase>& car : GamePlay::Instance->carComputers) {
      const Vec3 at = car->GetObject().Position();
      // Floats are printed with as many digits as it takes to tell them apart, so the smallest
      // drift in a position changes the trace.
      trace += fmt::format("{} {} {} {}\n", car->rankInfo->rank, at.x, at.y, at.z);
    }
    return trace;
  };
  const std::string first = race(5, "first", true);
  EXPECT_EQ(race(5, "second", false), first);
  // Without this, a game that ignored its seed would pass.
  EXPECT_NE(race(6, "third", true), first);
}

TEST_F(Racing, AFourthLevelLeadsThroughTheGachaAndTheRewardBarToTheNextRace) {
  LaunchAtLevel(4);
  Play("home\n drive");
  // The race is already over when drive returns, so this second ending must not count again: level
  // 4 becomes 5, not 6.
  GamePlay::Instance->GameOver();
  Play("until PopupGameOver");
  EXPECT_EQ(Progress().GameInfoPrefs.level, 5);
  Play("tap PopupGameOver/ButtonClose\n until PopupGacha");
  // The reward bar comes after the gacha, so its progress is still 0 here and rises on the way
  // home.
  EXPECT_EQ(Progress().GameRewardPrefs.numberRewardProgress, 0);
  Play("home");
  EXPECT_GT(Progress().GameRewardPrefs.numberRewardProgress, 0);
  EXPECT_EQ(GamePlay::Instance->level, 5);
}

TEST_F(Racing, UpgradeOnTheResultOpensTheUpgradeScreenInsteadOfHome) {
  LaunchAtLevel(2);
  Play(R"(home
          drive
          tap PopupGameOver/ButtonUpgrade
          tap PopupRewardProgress/ButtonTapToContinue
          until PopupCarUpgrade)");
  EXPECT_FALSE(IsActive("PopupMainMenu"));
}

}  // namespace
}  // namespace Ostrel
