/*
 * Lets a random player loose on a new or a rich save, and then checks that the game can still go
 * home, race and be launched again. The seed fixes the random choices, so a failing run can be
 * repeated. Each combination of save and seed becomes a test of its own.
 */
#include <gmock/gmock.h>

#include "engine/scene/time.h"
#include "data/data_connector.h"
#include "support/game_test.h"

namespace Ostrel {
namespace {

using testing::HasSubstr;

enum class Save { New, Rich };

// One parameter of the test: the save to start from and the seed of the random player.
struct Run {
  Save save;
  uint64_t seed;
};

void PrintTo(const Run& run, std::ostream* out) {
  *out << (run.save == Save::New ? "a new save" : "a rich save") << ", seed " << run.seed;
}

// A player of many weeks, halfway through the event, with money for everything and something of
// every kind still to win.
void MakeRich(GameData& progress) {
  progress.TutorialPrefs.curState = progress.TutorialPrefs.saveState = TutState::Done;
  progress.GameShopPrefs.Activate();
  progress.GameCarPrefs.Activate();
  progress.GameQuestPrefs.Activate();
  progress.GameChallengePrefs.Activate();
  progress.GameInfoPrefs.level = 57;

  GameCurrencyPrefs& wallet = progress.GameCurrencyPrefs;
  wallet.AddCoin(480'000);
  wallet.AddTicket(60);
  wallet.AddNitro(35);
  wallet.AddShield(35);

  GameCarPrefs& garage = progress.GameCarPrefs;
  // Every second car and every third material is claimed, starting with the first, so that both
  // kinds still have some left to win.
  for (size_t id = 0; id < garage.lstCarPrefs.size(); id += 2) garage.lstCarPrefs[id].Claim();
  for (size_t id = 0; id < garage.lstCarMaterialPrefs.size(); id += 3) {
    garage.lstCarMaterialPrefs[id].Claim();
  }
  CarPrefs& car = *garage.SelectedCar();
  // The comma makes both upgrades part of the loop, so wheel and front each go up three times.
  for (int level = 0; level < 3; ++level) car.UpgradeWheel(), car.UpgradeFront();

  progress.Game7DayMissionPrefs.Active();
  for (const MissionType done :
       {MissionType::Top1, MissionType::UseNitro, MissionType::UseTicket}) {
    progress.Game7DayMissionPrefs.Set7DayMission(done);
  }
  progress.Game7DayMissionPrefs.SetExp(40);
  progress.GameQuestPrefs.SetQuest(QuestType::Top1InARace);
  progress.GameQuestPrefs.SetQuest(QuestType::UseNitro);
  progress.GameRewardPrefs.SetRewardProgress(Tables().maxCountRewardProgress / 2);
}

class MonkeyTest : public GameTest, public testing::WithParamInterface<Run> {};

// Whatever a random player did, the next one finds the game whole.
TEST_P(MonkeyTest, LeavesAGameThatStillGoesHomeAndRaces) {
  options.seed = GetParam().seed;
  // The progress has to be loaded before it can be filled, and the relaunch then makes the random
  // player start from what was saved.
  if (GetParam().save == Save::Rich) {
    EnterRaceScene();
    MakeRich(Progress());
    // Three days on, so that the calendar and the event have moved while the app was shut.
    Relaunch("2027-02-03T09:00:00");
  }
  Play("monkey 300");

  // The record must contain a race, so merely getting home is not enough.
  EXPECT_THAT(Play("home\n drive\n home"), HasSubstr("race level="));
  EXPECT_FALSE(IsActive("PopupBlockOperation"));
  EXPECT_GT(Time::Scale(), 0);
  // The balances are read after a fresh launch, so they are the saved ones.
  Relaunch();
  const GameCurrencyPrefs& wallet = Progress().GameCurrencyPrefs;
  for (const int balance : {wallet.coin, wallet.nitro, wallet.shield, wallet.ticket}) {
    EXPECT_GE(balance, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest,
                         testing::Values(Run{Save::New, 1}, Run{Save::New, 2}, Run{Save::New, 3},
                                         Run{Save::Rich, 1}, Run{Save::Rich, 2},
                                         Run{Save::Rich, 3}),
                         [](const testing::TestParamInfo<Run>& run) {
                           // Test names may hold only letters, digits and underscores, so the
                           // third rich run is called RichSave3.
                           const char* save = run.param.save == Save::New ? "New" : "Rich";
                           return fmt::format("{}Save{}", save, run.param.seed);
                         });

}  // namespace
}  // namespace Ostrel
