/*
 * Checks the game's data tables by looking rows up through Tables() and reading the errors that
 * the fixture's log has captured. The first tests walk every car and add up prices, exp and coins,
 * so that an edit to the data which upsets the balance shows up here. The later ones pin what a
 * failed lookup returns and logs, what a mission day without a target pays, and how often the
 * quest box gives each prize. Much of the checking is indirect: a lookup whose result is dropped
 * counts through the log being empty at the end.
 */
#include <gmock/gmock.h>

#include "support/data_test.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TablesTest = DataTest;

TEST_F(TablesTest, EveryCarAnswersEveryLookupWithoutAMiss) {
  // Each car is a copy, so raising its starLevel below leaves the player's progress as it was.
  for (CarPrefs car : Progress().GameCarPrefs.lstCarPrefs) {
    // The result is dropped on purpose: a miss here is left to the check of the log at the end.
    Tables().DB_CarModule.GetModel(car.car_type);
    for (const MaterialType kind : kMaterialTypes) {
      EXPECT_EQ(car.Slot(kind).Row().unlock_type, UnlockType::Free);
      EXPECT_EQ(Tables().DB_CarMaterial.GetModel(car.car_type, kind, 3).material_id, 3);
    }
    // Starts at the star the car already has and includes max_star itself, so the highest star is
    // checked as well.
    for (; car.starLevel <= Tables().DB_Car.GetModel(car.id).max_star; ++car.starLevel) {
      const int top = car.StatSegment(StatsType::Acc).CountLevel();
      EXPECT_GT(car.StatSegment(StatsType::Acc).GetSumValue(car.starLevel, top), 0);
      EXPECT_GT(car.PriceSegment().GetPriceUpgrade(top - 1), 0);
    }
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(TablesTest, HoldWhatTheTutorialAndTheScreensCountOn) {
  const DataConnector& tables = Tables();
  const CarPrefs& first = *Progress().GameCarPrefs.SelectedCar();
  const std::vector<int>& prices = first.PriceSegment().lstPrice;
  // PaceAMidFieldPlayer subtracts this same 155 three times, so a change to these prices has to be
  // carried over there.
  EXPECT_EQ(prices.at(0) + prices.at(1) + prices.at(2), 155);
  EXPECT_EQ(tables.DB_CarMaterial.GetModel(first.car_type, MaterialType::Wheel, 1).unlock_type,
            UnlockType::FreeClaim);
  EXPECT_EQ(tables.DB_Pack.Count(), 12);
  EXPECT_EQ(tables.DB_Pack.GetModel(PackageType::CarPack).GetReward(),
            (RewardInfo{ItemType::Car, 1, 18}));
  EXPECT_EQ(tables.DB_Shop.GetModel(0).at(0).GetReward().rewardType, ItemType::X3Coin);
  EXPECT_EQ(tables.DB_Shop.GetModel(0).at(1).GetReward().rewardType, ItemType::NitroStart);
  for (const DB_Shop_Model& row : tables.DB_Shop.GetModel(4))
    EXPECT_EQ(row.unlockType, UnlockType::IAP);
  for (const auto& [id, chest] : tables.DB_Gacha.GetDB())
    EXPECT_EQ(chest.GetReward().rewardType, ItemType::Coin);

  int questExp = 0;
  for (const auto& [id, quest] : tables.DB_Quest.GetDB()) {
    questExp += quest.exp;
    // Compares by the order of the enumerators: a reward type declared after Shield fails, one
    // declared before it passes.
    EXPECT_LE(quest.GetReward().rewardType, ItemType::Shield);
  }
  // Strictly more, so a total that merely equals the box's exp fails.
  EXPECT_GT(questExp, tables.GetMaxExpQuestBox());

  int eventExp = 0;
  for (const auto& [type, mission] : tables.DB_7DayMission.GetDB()) {
    // Exp gives 1 for a day that is not active, so without the IsActive test each idle day would
    // add 1 to the sum.
    for (int day = 1; day <= 7; ++day) eventExp += mission.IsActive(day) ? mission.Exp(day) : 0;
  }
  EXPECT_GT(eventExp, tables.DB_7DayMission_Box.GetModel(6).exp);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// Finishing third and fourth by turns, and buying every upgrade of the first star on the way.
TEST_F(TablesTest, PaceAMidFieldPlayer) {
  // Sums one column over a run of races that takes rows 2 and 3 by turns, starting with 2. Seven
  // races thus count row 2 four times and row 3 three times.
  const auto after = [](int races, auto amount) {
    int sum = 0;
    for (int race = 0; race < races; ++race)
      sum += amount(Tables().DB_GameOver.GetModel(2 + race % 2));
    return sum;
  };
  const auto coins = [](const DB_GameOver_Model& row) { return row.GetReward().number; };
  const auto exp = [](const DB_GameOver_Model& row) { return row.exp; };
  const int freeCoins = Tables().DB_Shop.GetModel(5).at(0).GetReward().number;
  // Seven races and the free coins must pay 3 * 155 = 465 for upgrades and still come within 50
  // coins of the price of car 1.
  EXPECT_GE(after(7, coins) + freeCoins - 3 * 155, Tables().DB_Car.GetModel(1).Price() - 50);
  // Together with the next check this puts the first reward exactly on the fourth race: rows 2, 3,
  // 2 fall short and one more row 3 reaches it.
  EXPECT_LT(after(3, exp), Tables().maxCountRewardProgress);
  EXPECT_GE(after(4, exp), Tables().maxCountRewardProgress);
}

TEST_F(TablesTest, AMissIsLoggedAndFallsBack) {
  const DataConnector& tables = Tables();
  EXPECT_EQ(tables.DB_Car.GetModel(25).id, 0);
  // Comparing addresses proves that the fallback is list 0 itself and not merely a list that looks
  // like it.
  EXPECT_EQ(&tables.DB_Shop.GetModel(6), &tables.DB_Shop.GetModel(0));
  // The lookup of Car_All is the one that misses, as the logged line shows. It falls back on the
  // row that Find gives for Car_1, and Find logs nothing.
  EXPECT_EQ(tables.DB_Car_Upgrade.Find(CarType::Car_1),
            &tables.DB_Car_Upgrade.GetModel(CarType::Car_All));
  EXPECT_EQ(tables.DB_Flag.GetModel("zz").countryCode, "us");
  // A number looks a flag up by position and a text by country code; the two log different
  // messages.
  EXPECT_EQ(&tables.DB_Flag.GetModel(300), &tables.DB_Flag.GetModel(0));
  EXPECT_EQ(tables.DB_CarMaterial.GetModel(CarType::Car_3, MaterialType::Rear, 7).id, 0);
  EXPECT_EQ(tables.DB_CarMaterial.GetModelByID(-1), nullptr);
  EXPECT_EQ(DB_Pack_Model().GetReward(), (RewardInfo{ItemType::Coin, 1}));
  const auto& mission = tables.DB_7DayMission.GetModel(MissionType::Top1);
  EXPECT_EQ(mission.MaxCount(0), 1);
  EXPECT_EQ(mission.GetReward(8), (RewardInfo{ItemType::Coin, 1}));
  // ElementsAre fixes the order as well as the wording, so the lookups above must stay in the
  // order of these lines.
  EXPECT_THAT(log.Errors(), ElementsAre("Cant Find Item Car: 25Length: 20",
                                        "Cant Find Item List<DB_Shop_Model>: 6Length: 6",
                                        "Cant Find Item DB_Car_Upgrade_Model: Car_AllLength: 20",
                                        "Cant Find Item DB_Flag_Model: zzLength: 249",
                                        "Cant Find Item DB_Flag_Model lstDB: 300Length: 249",
                                        "Cant find DB_CarMaterial_Model: Car_3//Rear//7",
                                        "Cant find DB_CarMaterial_Model GetModelByID: -1",
                                        "Reward Error", "Check day: 0", "Check List Count: 8"));
}

TEST_F(TablesTest, AMissionDayWithoutATargetCountsAsOneAndPaysOneCoinUnlogged) {
  // Days count from 1, so day 1 reads the first entry of each list.
  const DB_7DayMission_Model mission{
      .lstCount = {2, 0, -1},
      .lstExp = {5, -5, 0},
      .lstCoin = {{{ItemType::Coin, 40}}, {{ItemType::Coin, 50}}, {{ItemType::Coin, 60}}}};
  const struct {
    int day;
    bool active;
    // Day 2 has a target of 0, so its -5 exp and 50 coins are passed over and all three answers
    // become 1. Day 3, with a target of -1, goes the same way.
    int maxCount, exp, coins;
  } cases[] = {{1, true, 2, 5, 40}, {2, false, 1, 1, 1}, {3, false, 1, 1, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(mission.IsActive(c.day), c.active) << c.day;
    EXPECT_EQ(mission.MaxCount(c.day), c.maxCount) << c.day;
    EXPECT_EQ(mission.Exp(c.day), c.exp) << c.day;
    EXPECT_EQ(mission.GetReward(c.day), (RewardInfo{ItemType::Coin, c.coins})) << c.day;
  }
  // Unlike days 0 and 8 in the test above, which lie outside the week, a day without a target is
  // no error.
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(TablesTest, TheQuestBoxHoldsCoinsATicketAndNitroSlightlyMoreOftenThanAShield) {
  constexpr int kRolls = 200'000;
  int nitro = 0;
  for (int roll = 0; roll < kRolls; ++roll) {
    const std::vector<RewardInfo> box = Tables().DB_Quest.GetRewardInfoQuestBox();
    // ASSERT ends the test at the first wrong box; EXPECT could report the same fault 200,000
    // times.
    ASSERT_EQ(box.size(), 3u);
    ASSERT_EQ(box[0], (RewardInfo{ItemType::Coin, 300}));
    ASSERT_EQ(box[1], (RewardInfo{ItemType::Ticket, 1}));
    ASSERT_EQ(box[2].number, 1);
    ASSERT_TRUE(box[2].rewardType == ItemType::Nitro || box[2].rewardType == ItemType::Shield);
    nitro += box[2].rewardType == ItemType::Nitro;
  }
  // 51 in 100; four standard deviations are about 900 rolls.
  EXPECT_NEAR(nitro, kRolls * 51 / 100, 900);
}

TEST(DB_EquipmentConfig, ACarWithItsOwnListNeverFallsBack) {
  DB_EquipmentConfig config;
  // Car_4 has no entry and takes the list of Car_All. Car_5 has one, so asking it for 3 gives null
  // although Car_All holds a 3.
  config.dicWheel = {{CarType::Car_All, {{3, "any"}}}, {CarType::Car_5, {{1, "own"}}}};
  EXPECT_EQ(config.GetCarMaterialData_Wheel(CarType::Car_4, 3)->path, "any");
  EXPECT_EQ(config.GetCarMaterialData_Wheel(CarType::Car_5, 1)->path, "own");
  EXPECT_EQ(config.GetCarMaterialData_Wheel(CarType::Car_5, 3), nullptr);
  EXPECT_EQ(config.GetCarMaterialData_Rear(CarType::Car_5, 1), nullptr);
}

}  // namespace
}  // namespace Ostrel
