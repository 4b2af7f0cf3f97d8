/*
 * Checks how cars and parts progress: old saves growing to the tables, upgrades, stars, the
 * bonuses they bring and the dots that point at them. The tests work on the live records through
 * the shortcuts Garage and Car. Several edit the tables through DataConnector first, so that the
 * expected numbers follow from the test itself. Rules that are applied on load need a Relaunch
 * after the edit.
 */
#include <gmock/gmock.h>

#include "data/dots.h"
#include "support/data_test.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;

class GarageProgressTest : public DataTest {
 protected:
  static GameCarPrefs& Garage() { return Progress().GameCarPrefs; }
  static CarPrefs& Car() { return *Garage().SelectedCar(); }

  // The type's own number is the index, and at() throws for one past the end.
  static int Counted(MissionType type) {
    return Progress().Game7DayMissionPrefs.lstDayMissionPrefs.at(static_cast<int>(type)).count;
  }

  // Upgrade answers true once the stat is at its top, so each loop climbs one ladder to the end. A
  // stat that never reached its top would keep it running forever.
  static void UpgradeFully() {
    for (const StatsType stat : kStatsTypes) {
      while (!Car().Upgrade(stat)) {
      }
    }
  }

  // Makes one child the dot's only picture, so that child's active flag tells whether the dot is
  // shown.
  static Object& AddDot(DotBase& dot) {
    Object& picture = dot.GetObject().AddChild("Dot");
    dot.objDots = {picture};
    return picture;
  }
};

TEST_F(GarageProgressTest, AnOldSaveGrowsToTheTables) {
  // Cuts the save to ten cars and two parts, as if smaller tables had made it; the marks set below
  // tell kept entries from new ones.
  Garage().lstCarPrefs.resize(10);
  Garage().lstCarMaterialPrefs.resize(2);
  Garage().lstCarPrefs[9].starLevel = 2;
  Garage().lstCarMaterialPrefs[1] = {.id = 1, .material_id = 44, .itemState = ItemState::CLAIMED};
  Relaunch("2027-01-31");

  ASSERT_EQ(Garage().lstCarPrefs.size(), 20u);
  EXPECT_EQ(Garage().GetCarPrefs(9)->starLevel, 2);
  EXPECT_EQ(Garage().GetCarPrefs(19)->starLevel, 1);
  EXPECT_TRUE(Garage().CarUnlocked(0));
  EXPECT_FALSE(Garage().CarUnlocked(19));
  EXPECT_EQ(std::ssize(Garage().lstCarMaterialPrefs), Tables().DB_CarMaterial.Count());
  // The saved 44 gives way to the table's 1 while the claim is kept: the table says what a part
  // is, the save whether it is owned.
  EXPECT_EQ(Garage().GetMaterialByID(1)->material_id, 1);
  EXPECT_TRUE(Garage().GetMaterialByID(1)->Claimed());
  EXPECT_FALSE(Garage().GetMaterialByID(2)->Claimed());
}

TEST_F(GarageProgressTest, EachPartClimbsItsOwnLadderAndOpensItsSlotOnce) {
  auto& ladders = DataConnector::Instance().DB_Car_Upgrade.Edit(CarType::Car_1);
  ladders.lstDB_Car_UpgradeStats_Model_Handling[0].lstStatsLevel.resize(5);
  // The lengths differ on purpose: a rear that climbed this ladder would go on to 8 instead of
  // stopping at 5.
  ladders.lstDB_Car_UpgradeStats_Model_Acc[0].lstStatsLevel.resize(8);
  std::vector<std::string> toasts;
  RecordNotices::Get().showToast = {world,
                                    [&](const std::string& text) { toasts.push_back(text); }};

  std::vector<bool> atTop;
  for (int i = 0; i < 6; ++i) atTop.push_back(Car().UpgradeRear());
  // The fifth call reaches the top and answers true; the sixth answers true again and adds no
  // level and no second toast.
  EXPECT_THAT(atTop, ElementsAre(false, false, false, false, true, true));
  EXPECT_EQ(Car().rearUpgradeLevel, 5);
  EXPECT_THAT(toasts, ElementsAre("Rear Unlocked!"));
  EXPECT_TRUE(Car().SlotUnlocked(MaterialType::Rear));
  EXPECT_FALSE(Car().SlotUnlocked(MaterialType::Front));
  // The rear shows its top level 5, while the other two show 1, the step that follows their 0.
  EXPECT_EQ(Car().GetNextUpgradeCarData(), (NextUpgrade{true, 1, 5, 1, 1}));
}

TEST_F(GarageProgressTest, ACarEvolvesUpToItsTopStar) {
  for (const int star : {2, 3}) {
    EXPECT_FALSE(Car().NeedEvolution());
    UpgradeFully();
    EXPECT_TRUE(Car().NeedEvolution());
    EXPECT_EQ(Car().GetNextUpgradeCarData(), (NextUpgrade{true, star}));
    Car().Evolution();
    EXPECT_EQ(Car().starLevel, star);
    // Evolving sets the part levels back to 0, so every ladder has to be climbed again for the
    // next star.
    EXPECT_EQ(Car().GetCarMaterialLevel_All(), 0);
  }
  UpgradeFully();
  // Star 3 is the top, so full ladders no longer ask for an evolution and the first field below
  // turns false.
  EXPECT_FALSE(Car().NeedEvolution());
  EXPECT_EQ(Car().GetNextUpgradeCarData(), (NextUpgrade{false, 3, 5, 5, 5}));
}

TEST_F(GarageProgressTest, AHandEditedCarRowKeepsTheCarAtAStarAndItsPriceWithinReach) {
  DB_Car_Model& row = DataConnector::Instance().DB_Car.Edit(0);
  row.max_star = 0;
  Car().starLevel = 2;
  Relaunch("2027-01-31");
  // Even a row that allows no stars leaves the car one, and Evolution cannot lift it past that.
  EXPECT_EQ(Car().starLevel, 1);
  Car().Evolution();
  EXPECT_EQ(Car().starLevel, 1);

  const struct {
    float price;
    int whole;
  } cases[] = {{12.9f, 12},
               {3e9f, std::numeric_limits<int>::max()},
               {-3e9f, std::numeric_limits<int>::min()}};
  // 12.9 is cut to 12. An int ends near 2.147e9, so 3e9 has to be held at the limit before the
  // conversion, which C++ leaves undefined for a float out of range.
  for (const auto& c : cases) {
    row.price = c.price;
    DataConnector::Instance().DB_CarMaterial.Edit(1).price = c.price;
    EXPECT_EQ(row.Price(), c.whole) << c.price;
    EXPECT_EQ(Tables().DB_CarMaterial.GetModelByCount(1).Price(), c.whole) << c.price;
  }
}

TEST_F(GarageProgressTest, StarBonusesCountUpToTheStarsOwned) {
  DB_LightUpStar& bonuses = DataConnector::Instance().DB_LightUpStar;
  bonuses.Clear();
  bonuses.Edit(0) = {0, "", 5, 15, StatsType::Speed, MathType::Mul};
  bonuses.Edit(1) = {1, "", 7, 4, StatsType::Speed, MathType::Plus};
  bonuses.Edit(2) = {2, "", 7, 9, StatsType::Acc, MathType::Plus};
  bonuses.Edit(3) = {3, "", 8, 50, StatsType::Handling, MathType::Plus};
  Car().starLevel = 3;
  Garage().GetCarPrefs(19)->starLevel = 4;
  // Locked cars have a star level too, so only this unlock makes the four stars of car 19 count.
  Garage().UnlockCar(19);

  int speed = 123, handling = 100, acc = 100;
  Garage().GetLightUpStarData(speed, handling, acc);
  // 3 and 4 stars make 7, so the row that asks for 8 stays out. 15 percent of 123 is 18.45, cut to
  // 18, which gives 141; the 4 is added afterwards, or 127 would have been multiplied and given
  // 146.
  EXPECT_THAT((std::array{speed, handling, acc}), ElementsAre(141 + 4, 100, 109));
}

TEST_F(GarageProgressTest, StarBonusesTakeEveryRowReachedInWholeNumbers) {
  DB_LightUpStar& bonuses = DataConnector::Instance().DB_LightUpStar;
  bonuses.Clear();
  bonuses.Edit(0) = {0, "", 9, 50, StatsType::Speed, MathType::Plus};
  bonuses.Edit(1) = {1, "", 2, 13, StatsType::Speed, MathType::Mul};
  bonuses.Edit(2) = {2, "", 1, 5, StatsType::Handling, MathType::Plus};
  const struct {
    int value;
    int stat;
  } cases[] = {{900, 900 + 117}, {100, 100 + 13}, {7, 7}};
  // With 3 stars the first row, which asks for 9, is out of reach, but the rows after it still
  // count: the search must not stop at the first miss.
  Car().starLevel = 3;
  for (const auto& c : cases) {
    int speed = c.value, handling = 10, acc = 10;
    Garage().GetLightUpStarData(speed, handling, acc);
    // 13 percent of 900 is exactly 117, which a floating-point product could fall just short of.
    // For 7 it is 0.91, which is dropped.
    EXPECT_EQ(speed, c.stat) << c.value;
    EXPECT_EQ(handling, 15) << c.value;
  }
}

TEST_F(GarageProgressTest, ClaimsCountTowardsTheSevenDayEvent) {
  CarPrefs& fourStars = *Garage().GetCarPrefs(4);
  fourStars.starLevel = 2;
  fourStars.Claim();
  Garage().UnlockFirst_Rear(Tables().DB_Car.GetModel(4));
  // A claim adds the car's star level, here 2, rather than 1.
  EXPECT_EQ(Counted(MissionType::StarNumber), 2);
  EXPECT_EQ(Counted(MissionType::Car4Star), 1);
  EXPECT_EQ(Counted(MissionType::UnlockRear), 1);
  EXPECT_EQ(Counted(MissionType::UnlockFront), 0);
}

TEST_F(GarageProgressTest, UpgradeDotsFollowTheCoins) {
  Object& button = Object::Create("Button");
  // Kept inactive while the dots are added, so that each has its picture before the button turns
  // on.
  button.SetActive(false);
  const Object& any = AddDot(button.Add<DotUpgrade>());
  const Object& rear = AddDot(button.Add<DotUpgradeEquipment>());
  const Object& shop = AddDot(button.Add<DotShop>());
  const auto shown = [&] {
    return std::array{any.IsActiveSelf(), rear.IsActiveSelf(), shop.IsActiveSelf()};
  };
  GameCurrencyPrefs& wallet = Progress().GameCurrencyPrefs;

  button.SetActive(true);
  // One coin short of the first upgrade, then exactly enough: the upgrade dots need the full
  // price.
  wallet.AddCoin(Car().PriceSegment().GetPriceUpgrade(0) - 1);
  EXPECT_THAT(shown(), ElementsAre(false, false, true));
  wallet.AddCoin(1);
  EXPECT_THAT(shown(), ElementsAre(true, true, true));
  UpgradeFully();
  Progress().GameInfoPrefs.SetClaimFreeCoinInShop();
  EXPECT_THAT(shown(), ElementsAre(false, false, false));

  button.SetActive(false);
  // The car can evolve now, so its price matters, but a dot on an inactive button ignores the
  // coins until the button is active again.
  wallet.AddCoin(Car().PriceSegment().statsEvolution);
  EXPECT_FALSE(any.IsActiveSelf());
  button.SetActive(true);
  // The rear's own dot stays off because its ladder is finished; only the general one covers
  // evolution.
  EXPECT_THAT(shown(), ElementsAre(true, false, false));
}

}  // namespace
}  // namespace Ostrel
