/*
 * Finds mistakes that show only when a row is held against other rows, other tables or the model
 * lists. The pulled tables answer the lookups, while the worksheets are opened again from the same
 * folder so that an error can name the cell it came from. CheckAll pairs sheets with the methods
 * that judge their rows, and the first fault throws and ends the run. Where ids are positions,
 * their range is settled before the rows of that table are judged.
 */
#include "table_packer/table_checks.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "table_packer/db_keys.h"
#include "table_packer/worksheet.h"

namespace Ostrel {
namespace {

using namespace DBKeys;
using Row = Worksheet::Row;

constexpr int kPlaces = 6;
constexpr int kShopGroups = 6;

class Checker {
 public:
  Checker(const Path& folder, const TableSet& tables) : folder(folder), tables(tables) {}

  void CheckAll() const {
    EachPosition(tables.DB_Car, &Checker::CheckCar);
    EachPosition(tables.DB_CarMaterial, &Checker::CheckPart);
    EachPosition(tables.DB_LightUpStar, &Checker::CheckStarBonus);
    EachPosition(tables.DB_7DayMission, &Checker::CheckMission);
    EachPosition(tables.DB_7DayMission_Box, &Checker::CheckBothRewardLists);
    EachPosition(tables.DB_DailyReward, &Checker::CheckBothRewardLists);
    EachPosition(tables.DB_Quest, nullptr);
    EachRow(tables.DB_Pack, &Checker::CheckPack);
    EachRow(tables.DB_Shop, &Checker::CheckPriceRow);
    RequireKeys(tables.DB_GameOver, id, kPlaces);
    RequireKeys(tables.DB_Shop, group_id, kShopGroups);
  }

 private:
  using Check = void (Checker::*)(Row) const;

  void EachRow(const Framework::DB_Base& table, Check check) const {
    const Worksheet sheet = Worksheet::Open(folder, table.sheetName);
    for (const Row row : sheet.Rows()) (this->*check)(row);
  }

  // For a table whose ids are positions in the saved progress. Ids are known to differ, so there is
  // no gap as long as each is in range.
  template <class Table>
  void EachPosition(const Table& table, Check check) const {
    const Worksheet sheet = Worksheet::Open(folder, table.sheetName);
    // Three rows with the ids 0, 1 and 3 fail at the 3, which is not below Count(), and the
    // message asks for 0 to 2.
    for (const Row row : sheet.Rows()) {
      if (const int position = row[id].Whole(); position < 0 || position >= table.Count()) {
        row[id].Fail(fmt::format("the ids must run from 0 to {} without a gap", table.Count() - 1));
      }
    }
    // Starts only after the whole sheet has passed the range test, since CheckCar and CheckPart
    // fetch their models straight by the id. A null check means that the ids are all there is to
    // test.
    if (check) EachRow(table, check);
  }

  // Keys 0 to count - 1 must exist, so a count of 6 asks for 0 to 5; further keys are let through.
  // The worksheet is opened only after a miss, to give the error a place.
  template <class Table>
  void RequireKeys(const Table& table, const char* keyColumn, int count) const {
    for (int key = 0; key < count; ++key) {
      if (table.Find(key)) continue;
      Worksheet::Open(folder, table.sheetName)
          .FailMissingRow(keyColumn, fmt::format("no row has {}", key));
    }
  }

  void CheckPriceId(const Cell& cell) const {
    if (!tables.DB_IAP.Find(cell.PriceId())) cell.Fail("no price has the id " + cell.Text());
  }

  // A row unlocked by IAP has its price looked up even when it holds kNoPrice. Other rows may
  // leave the price out, but one that is filled in must still exist.
  void CheckPriceRow(Row row) const {
    const bool forMoney = row[unlock_type].Member<UnlockType>() == UnlockType::IAP;
    if (forMoney || row[iap_id].PriceId() != kNoPrice) CheckPriceId(row[iap_id]);
  }

  // Only cars and the two special part kinds are looked up by id here; a reward of another kind
  // passes.
  void CheckRewardIds(const Cell& cell) const {
    for (const RewardInfo& reward : cell.Rewards(true)) {
      const ItemType kind = reward.rewardType;
      const bool isPart = kind == ItemType::SpecialLight || kind == ItemType::SpecialPaint;
      if (kind == ItemType::Car && !tables.DB_Car.Find(reward.id)) {
        cell.Fail(fmt::format("no car has the id {}", reward.id));
      } else if (isPart && !tables.DB_CarMaterial.Find(reward.id)) {
        cell.Fail(fmt::format("no part has the id {}", reward.id));
      }
    }
  }

  void CheckBothRewardLists(Row row) const {
    CheckRewardIds(row[rewards]);
    CheckRewardIds(row[rewards2]);
  }

  void CheckPack(Row row) const {
    if (row[iap_id].PriceId() != kNoPrice) CheckPriceId(row[iap_id]);
    CheckRewardIds(row[rewards]);
  }

  void CheckCar(Row row) const {
    const DB_Car_Model& car = tables.DB_Car.GetModel(row[id].Whole());
    // The enum's number and the id must be equal, because other checks cast a car_type to int and
    // use it as a car's id. The names count from one, so id 0 belongs to Car_1.
    if (static_cast<int>(car.car_type) != car.id) {
      row[car_type].Fail(fmt::format("the car with id {} must be Car_{}", car.id, car.id + 1));
    }
    if (car.id >= std::ssize(tables.DB_CarModule.lstCarPlayerRenderConfig)) {
      row[car_type].Fail("the car has no model");
    }
    CheckPriceRow(row);
    CheckLadders(row, car);
  }

  // For each stat, every star up to max_star needs a stat ladder and a price ladder with at least
  // as many prices as the stat has levels. With a max_star of 3 and only two ladders, i = 2 fails
  // and is reported as star 3.
  void CheckLadders(Row row, const DB_Car_Model& car) const {
    const auto* stats = tables.DB_Car_Upgrade.Find(car.car_type);
    const auto* prices = tables.DB_Car_PriceUpgrade.Find(car.car_type);
    if (!stats || !prices) row[car_type].Fail("the car needs stat ladders and a price ladder");
    const auto& priceLadder = prices->lstDB_Car_UpgradeStats_Model;
    for (const StatsType stat : kStatsTypes) {
      const auto& ladder = stats->*DB_Car_Upgrade_Model::LadderOf(stat);
      for (int i = 0; i < car.max_star; ++i) {
        // Has to come first: the next line indexes both lists with i and relies on this to stay
        // inside them.
        const bool hasStar = i < std::ssize(ladder) && i < std::ssize(priceLadder);
        if (hasStar && ladder[i].CountLevel() <= priceLadder[i].Count()) continue;
        row[max_star].Fail(fmt::format("the {} ladder or its prices fall short at star {}",
                                       EnumName(stat), i + 1));
      }
    }
  }

  void CheckPart(Row row) const {
    const DB_CarMaterial_Model& part = tables.DB_CarMaterial.GetModelByCount(row[id].Whole());
    // Car_All stands for no single row of DB_Car, so it skips the lookup.
    if (part.car_type != CarType::Car_All && !tables.DB_Car.Find(static_cast<int>(part.car_type))) {
      row[car_type].Fail("there is no such car");
    }
    if (!tables.DB_EquipmentConfig.GetCarMaterialData(part.materialType, part.car_type,
                                                      part.material_id)) {
      row[material_id].Fail("the part has no model");
    }
    CheckPriceRow(row);
  }

  void CheckStarBonus(Row row) const {
    // Looks up the neighbour by id, not by its place in the sheet, so rows may be in any order. Id
    // 0 has no neighbour below it and passes.
    const auto* before = tables.DB_LightUpStar.Find(row[id].Whole() - 1);
    if (before && row[star].Whole() < before->star) {
      row[star].Fail("the stars must rise with the id");
    }
  }

  void CheckMission(Row row) const {
    if (static_cast<int>(row[mission_type].Member<MissionType>()) != row[id].Whole()) {
      row[id].Fail("the id must be the number of the mission's type");
    }
    // A trial run with one argument, as a bad placeholder shows up only when the text is
    // formatted. Catching the error here turns it into one that names the cell.
    try {
      Format(row[name].Text(), 1);
    } catch (const std::runtime_error&) {
      row[name].Fail("braces may only be used as {0}, for the day's target");
    }
  }

  const Path& folder;
  const TableSet& tables;
};

}  // namespace

void CheckTables(const Path& folder, const TableSet& tables) { Checker(folder, tables).CheckAll(); }

}  // namespace Ostrel
