/*
 * Checks the top speed that CarPlayer::GetMaxSpeed gives for the selected car. The fixture writes
 * known speeds into the shared data tables, and each test then changes what the car has fitted or
 * its own speed and compares the total.
 */
#include <limits>

#include "race/car/car_player.h"
#include "support/data_test.h"

namespace Ostrel {
namespace {

using enum MaterialType;

// The speed that the race's HUD gives the selected car, which drives no faster for it.
class TopSpeed : public DataTest {
 protected:
  TopSpeed() {
    DataConnector& tables = DataConnector::Instance();
    tables.DB_Car.Edit(Car().id).max_speed = 200;
    for (const auto& [kind, speed] :
         {std::pair{Wheel, 30}, {Front, 20}, {Rear, 10}, {Paint, 50}, {Light, 40}}) {
      tables.DB_CarMaterial.Edit(PartRow(kind).id).max_speed = speed;
    }
    // Wheel upgrade level n adds entry n - 1 of this list, whose entries are already sums: level 2
    // adds 25, not 10 + 25, and level 0 adds nothing.
    tables.DB_Car_Upgrade.Edit(Car().car_type)
        .lstDB_Car_UpgradeStats_Model_Speed[0]
        .lstStatsLevel_Sum = {10, 25, 30};
    tables.DB_LightUpStar.Edit(0) = {0, "", 1, 7, StatsType::Speed, MathType::Plus};
  }

  static CarPrefs& Car() { return *Progress().GameCarPrefs.SelectedCar(); }
  static const DB_CarMaterial_Model& PartRow(MaterialType kind) {
    return Tables().DB_CarMaterial.GetModel(Car().car_type, kind, 1);
  }
};

TEST_F(TopSpeed, AddsTheBoltedPartsTheLadderAndTheStarBonusToTheCars) {
  const struct {
    std::vector<MaterialType> fitted;
    int upgradeLevel;
    int shown;
  } cases[] = {
      {{}, 0, 200 + 7},
      {{Wheel}, 0, 200 + 30 + 7},
      {{Wheel, Front, Rear}, 0, 200 + 30 + 20 + 10 + 7},
      {{Paint, Light}, 0, 200 + 7},
      {{Wheel, Front, Rear}, 2, 200 + 30 + 20 + 10 + 25 + 7},
  };
  ASSERT_TRUE(Car().Claimed());
  for (const auto& c : cases) {
    for (const MaterialType kind : {Wheel, Front, Rear, Paint, Light}) {
      // Every slot is written in each case, so no part stays fitted from the case before.
      Car().Slot(kind).material_id = std::ranges::count(c.fitted, kind) ? 1 : 0;
    }
    Car().wheelUpgradeLevel = c.upgradeLevel;
    EXPECT_EQ(CarPlayer::GetMaxSpeed(), c.shown) << c.fitted.size() << " parts, " << c.upgradeLevel;
  }
}

TEST_F(TopSpeed, StopsAtTheLargestNumberThatItCanHold) {
  // The wheel's 30 and the star's 7 would carry this 32 past the largest int, so the sum has to
  // stop at the limit instead of overflowing.
  DataConnector::Instance().DB_Car.Edit(Car().id).max_speed = std::numeric_limits<int>::max() - 5;
  Car().wheelInfo.material_id = 1;
  EXPECT_EQ(CarPlayer::GetMaxSpeed(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Ostrel
