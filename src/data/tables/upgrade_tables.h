#pragma once

#include <vector>

#include "data/tables/db_table.h"

// The upgrade ladders: one segment for each star, and within it one step for each part level.
// A star or level that a ladder lacks logs an error and reads as the first.
namespace Ostrel {

// One star of a stat's ladder. The sums run over the whole ladder, evolutions included.
struct DB_Car_UpgradeStats_Model {
  std::vector<int> lstStatsLevel;
  std::vector<int> lstStatsLevel_Sum;
  int statsEvolution = 0;  // Gained by evolving into this star.
  int statsEvolution_Sum = 0;

  int CountLevel() const { return static_cast<int>(lstStatsLevel.size()); }
  // All that a part at `level` has gained; 0 for a level past the end.
  int GetSumValue(int starLevel, int level) const;
  // What the step to `level` gained.
  int GetValue(int starLevel, int level) const;
  void Serialize(Framework::Archive& archive);
};

struct DB_Car_Upgrade_Model {
  using Ladder = std::vector<DB_Car_UpgradeStats_Model>;
  using LadderField = Ladder DB_Car_Upgrade_Model::*;

  Ladder lstDB_Car_UpgradeStats_Model_Handling;
  Ladder lstDB_Car_UpgradeStats_Model_Speed;
  Ladder lstDB_Car_UpgradeStats_Model_Acc;

  static LadderField LadderOf(StatsType statsType);
  const DB_Car_UpgradeStats_Model& GetDB_Car_UpgradeStats_ModelByStar(StatsType statsType,
                                                                      int starLevel) const;
  void Serialize(Framework::Archive& archive);
};

struct DB_Car_Upgrade : DB_Table<CarType, DB_Car_Upgrade_Model> {
  DB_Car_Upgrade() : DB_Table("upgrade_stats", "DB_Car_Upgrade_Model") {}
};

// One star of a car's prices, which its three parts share.
struct DB_Car_PriceUpgradeStats_Model {
  std::vector<int> lstPrice;
  int statsEvolution = 0;  // The price of leaving this star for the next.

  // The price of going from `statsLevel` to the level after it.
  int GetPriceUpgrade(int statsLevel) const;
  int Count() const { return static_cast<int>(lstPrice.size()); }
  void Serialize(Framework::Archive& archive);
};

struct DB_Car_PriceUpgrade_Model {
  std::vector<DB_Car_PriceUpgradeStats_Model> lstDB_Car_UpgradeStats_Model;

  const DB_Car_PriceUpgradeStats_Model& GetDB_Car_PriceUpgrade_ModelByStar(int starLevel) const;
  void Serialize(Framework::Archive& archive);
};

struct DB_Car_PriceUpgrade : DB_Table<CarType, DB_Car_PriceUpgrade_Model> {
  DB_Car_PriceUpgrade() : DB_Table("upgrade_prices", "DB_Car_PriceUpgrade_Model") {}
};

}  // namespace Ostrel
