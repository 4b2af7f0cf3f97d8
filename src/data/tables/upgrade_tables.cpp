/*
 * Reads the upgrade ladders in two steps: a star picks a segment, then a level picks a step within
 * it. Stars and stat levels count from 1, while the level given for a price counts from 0. Bad
 * input is logged and answered with a fallback value.
 */
#include "data/tables/upgrade_tables.h"

#include "engine/core/log.h"

namespace Ostrel {

using Framework::Archive;

namespace {

// Star 1 is ladder[0]. On a ladder of 5 stars, star 5 gives ladder[4], and star 0 or 6 is logged
// and gives ladder[0]. An empty ladder makes at(0) throw.
template <class Segment>
const Segment& AtStar(const std::vector<Segment>& ladder, int starLevel) {
  if (starLevel < 1) {
    Log::Error("Check Level: {}", starLevel);
  } else if (starLevel > std::ssize(ladder)) {
    Log::Error("Check Index: {}", starLevel);
  } else {
    return ladder[starLevel - 1];
  }
  return ladder.at(0);
}

// The level must be at least 1, which both callers check first. The log shows the index, one less
// than the level.
int AtLevel(const std::vector<int>& steps, int level, std::string_view caller) {
  if (level <= std::ssize(steps)) return steps[level - 1];
  Log::Error("{} data level Fail: {}", caller, level - 1);
  return 0;
}

}  // namespace

// The segment is already chosen by now, so starLevel matters only at level 0. There a part has
// just what evolving gave it, and at star 1 it has not evolved yet and has 0.
int DB_Car_UpgradeStats_Model::GetSumValue(int starLevel, int level) const {
  if (level >= 1) return AtLevel(lstStatsLevel_Sum, level, "GetSumValue");
  return starLevel > 1 ? statsEvolution_Sum : 0;
}

int DB_Car_UpgradeStats_Model::GetValue(int starLevel, int level) const {
  if (level >= 1) return AtLevel(lstStatsLevel, level, "GetValue");
  return starLevel > 1 ? statsEvolution : 0;
}

void DB_Car_UpgradeStats_Model::Serialize(Archive& archive) {
  archive.Member("lstStatsLevel", lstStatsLevel);
  archive.Member("lstStatsLevel_Sum", lstStatsLevel_Sum);
  archive.Member("statsEvolution", statsEvolution);
  archive.Member("statsEvolution_Sum", statsEvolution_Sum);
}

// Gives a pointer to a member, which the caller applies to its own row. Any stat other than Speed
// and Handling reads the Acc ladder.
DB_Car_Upgrade_Model::LadderField DB_Car_Upgrade_Model::LadderOf(StatsType statsType) {
  using Model = DB_Car_Upgrade_Model;
  if (statsType == StatsType::Speed) return &Model::lstDB_Car_UpgradeStats_Model_Speed;
  if (statsType == StatsType::Handling) return &Model::lstDB_Car_UpgradeStats_Model_Handling;
  return &Model::lstDB_Car_UpgradeStats_Model_Acc;
}

const DB_Car_UpgradeStats_Model& DB_Car_Upgrade_Model::GetDB_Car_UpgradeStats_ModelByStar(
    StatsType statsType, int starLevel) const {
  return AtStar(this->*LadderOf(statsType), starLevel);
}

void DB_Car_Upgrade_Model::Serialize(Archive& archive) {
  archive.Member("handling", lstDB_Car_UpgradeStats_Model_Handling);
  archive.Member("speed", lstDB_Car_UpgradeStats_Model_Speed);
  archive.Member("acc", lstDB_Car_UpgradeStats_Model_Acc);
}

// The level is the one being left: with 3 prices, level 0 costs lstPrice[0] and level 2 costs
// lstPrice[2]. Level 3 has no next step, so it is logged and gets the first price.
int DB_Car_PriceUpgradeStats_Model::GetPriceUpgrade(int statsLevel) const {
  if (statsLevel >= 0 && statsLevel < Count()) return lstPrice[statsLevel];
  Log::Error("Check StatsLevel: {}", statsLevel);
  return lstPrice.at(0);
}

void DB_Car_PriceUpgradeStats_Model::Serialize(Archive& archive) {
  archive.Member("lstPrice", lstPrice);
  archive.Member("statsEvolution", statsEvolution);
}

const DB_Car_PriceUpgradeStats_Model& DB_Car_PriceUpgrade_Model::GetDB_Car_PriceUpgrade_ModelByStar(
    int starLevel) const {
  return AtStar(lstDB_Car_UpgradeStats_Model, starLevel);
}

void DB_Car_PriceUpgrade_Model::Serialize(Archive& archive) {
  archive.Member("stars", lstDB_Car_UpgradeStats_Model);
}

}  // namespace Ostrel
