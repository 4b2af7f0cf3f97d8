/*
 * Fills the game's tables from worksheets, with one PullDatabase overload for each type of table.
 * An overload passes a function that copies the cells of a row into a model, and PullRows or
 * PullGroups does the rest: it empties the table, finds the key of each row, calls the function
 * and at the end insists on the fallback row. PullRows refuses a key that comes twice, while
 * PullGroups lets several rows build up one model. A bad cell throws partway, which leaves the
 * table incomplete.
 */
#include "table_packer/pull_database.h"

#include <fmt/core.h>

#include "data/keys.h"
#include "table_packer/db_keys.h"

namespace Ostrel {
namespace {

using namespace DBKeys;
using Row = Worksheet::Row;

// These say whether the third part of a reward, its id, is kept or ignored.
constexpr bool kWithIds = true;
constexpr bool kWithoutIds = false;

constexpr int kLadderColumns = 48;
// The ladder columns that hold the step from one star to the next.
constexpr int kEvolutionBreaks[] = {4, 9, 15, 22, 30, 39};

// An enum key may be written by name or by number; other keys are read as whole numbers.
template <class Key>
Key ReadKey(const Cell& cell) {
  if constexpr (std::is_enum_v<Key>) {
    return cell.Member<Key>();
  } else {
    return cell.Whole();
  }
}

// Has to run after the rows are read, since it looks for keyDefault among them. A sheet without
// rows fails here too.
template <class Key, class Model>
void RequireFallback(const Worksheet& sheet, const DB_Table<Key, Model>& table,
                     const char* keyColumn) {
  if (table.Find(table.keyDefault)) return;
  sheet.FailMissingRow(keyColumn,
                       "the fallback row " + table.KeyText(table.keyDefault) + " is missing");
}

// For a table where several rows may add to one key. Calls `read(row, model)` on each.
template <class Key, class Model, class Read>
void PullGroups(const Worksheet& sheet, DB_Table<Key, Model>& table, const char* keyColumn,
                Read read) {
  // The rows add to what is there, so without this a second pull would append to the lists of the
  // first.
  table.Clear();
  for (const Row row : sheet.Rows()) read(row, table.Edit(ReadKey<Key>(row[keyColumn])));
  RequireFallback(sheet, table, keyColumn);
}

// The same for a table with one row for each key. It reads the id itself.
template <class Key, class Model, class Read>
void PullRows(const Worksheet& sheet, DB_Table<Key, Model>& table, const char* keyColumn,
              Read read) {
  table.Clear();
  for (const Row row : sheet.Rows()) {
    const Key key = ReadKey<Key>(row[keyColumn]);
    // Has to come before Edit, after which the key is in the table in any case.
    if (table.Find(key)) row[keyColumn].Fail(table.KeyText(key) + " is in an earlier row too");
    Model& model = table.Edit(key);
    // Read even where the key is another column, such as item_type, so those sheets need an id
    // column too.
    model.id = row[id].Whole();
    read(row, model);
  }
  RequireFallback(sheet, table, keyColumn);
}

// Calls `step(value, isEvolution)` for each filled cell of a ladder.
template <class Step>
void ReadLadder(Row row, Step step) {
  // The number of the column alone decides what is an evolution. An empty cell is passed over and
  // does not shift the ones after it.
  for (int index = 1; index <= kLadderColumns; ++index) {
    if (const auto value = row[fmt::format(column, index)].LadderValue()) {
      step(*value, std::ranges::count(kEvolutionBreaks, index) > 0);
    }
  }
}

void ReadStats(Row row, StatColumns& stats) {
  stats.handling = row[handling].Whole();
  stats.max_speed = row[max_speed].Whole();
  stats.acceleration = row[acceleration].Whole();
}

// Cell::Rewards accepts an empty cell as an empty list, so the refusal has to be made here.
std::vector<RewardInfo> AtLeastOneReward(const Cell& cell) {
  std::vector<RewardInfo> list = cell.Rewards(kWithIds);
  if (list.empty()) cell.Fail("a box needs at least one reward in each list");
  return list;
}

std::string Dollars(float amount) { return fmt::format(StringKeys::dolar, amount); }

}  // namespace

void PullDatabase(const Worksheet& sheet, DB_Car& table) {
  PullRows(sheet, table, id, [](Row row, DB_Car_Model& car) {
    car.name = row[name].Text();
    car.car_type = row[car_type].Member<CarType>();
    ReadStats(row, car);
    car.price = row[price].Decimal();
    car.name_in_atlas = row[name_in_atlas].Text();
    car.level_unlock = row[level_unlock].Whole();
    car.max_star = row[max_star].Whole(1, DB_Car_Model::kMostStars);
    car.wheel_scale = row[wheel_scale].Decimal();
    car.iap_id = row[iap_id].PriceId();
    car.unlock_type = row[unlock_type].Member<UnlockType>();
    // Built from the field set above, so it must stay below it.
    car.sprIcon = "cars/" + car.name_in_atlas;
  });
}

void PullDatabase(const Worksheet& sheet, DB_CarMaterial& table) {
  PullRows(sheet, table, id, [](Row row, DB_CarMaterial_Model& part) {
    part.material_id = row[material_id].Whole();
    part.materialType = row[material_type].Member<MaterialType>();
    part.car_type = row[car_type].Member<CarType>();
    ReadStats(row, part);
    part.price = row[price].Decimal();
    part.unlock_type = row[unlock_type].Member<UnlockType>();
    // Parts with another unlock type keep priceUI at its default. Both the price and the unlock
    // type must have been read by now.
    if (part.unlock_type == UnlockType::IAP) part.priceUI = Dollars(part.price);
    part.show_in_garage = row[show_in_garage].Flag();
    part.max_star = row[max_star].Whole();
    part.iap_id = row[iap_id].PriceId();
    part.rarityType = row[rarity_type].Member<RarityType>();
    part.sprIcon = row[ui_path].Text();
    part.color = row[color].HtmlColor();
    part.wheel_id = row[wheel_id].Whole();
  });
}

// An evolution's gain is filed under the star it leads into.
void PullDatabase(const Worksheet& sheet, DB_Car_Upgrade& table) {
  PullGroups(sheet, table, car_type, [](Row row, DB_Car_Upgrade_Model& car) {
    auto& ladder = car.*DB_Car_Upgrade_Model::LadderOf(row[stats_type].Member<StatsType>());
    // This entry is for the first star, which no evolution leads into. It has to exist before
    // ladder.back() is used below.
    ladder.emplace_back();
    int sum = 0;
    ReadLadder(row, [&](int gain, bool isEvolution) {
      // The sum runs on from star to star. Gains of 2, 3 and 4 in columns 1 to 3, 10 in column 4
      // and 5 in column 5 give the first star the sums 2, 5 and 9, and the second an evolution sum
      // of 19 and a first level sum of 24.
      sum = AddSaturated(sum, gain);
      if (isEvolution) {
        ladder.push_back({.statsEvolution = gain, .statsEvolution_Sum = sum});
      } else {
        ladder.back().lstStatsLevel.push_back(gain);
        ladder.back().lstStatsLevel_Sum.push_back(sum);
      }
    });
  });
}

// An evolution's price is filed under the star it leaves.
void PullDatabase(const Worksheet& sheet, DB_Car_PriceUpgrade& table) {
  PullGroups(sheet, table, car_type, [](Row row, DB_Car_PriceUpgrade_Model& car) {
    auto& ladder = car.lstDB_Car_UpgradeStats_Model;
    ladder.emplace_back();
    ReadLadder(row, [&](int coins, bool isEvolution) {
      // With 100, 200 and 300 in columns 1 to 3 and 1000 in column 4, the first entry gets the
      // three prices and 1000 for its evolution, and column 5 goes to a new entry. After the last
      // break, columns 40 to 48 fill an entry that gets no evolution price.
      if (isEvolution) {
        ladder.back().statsEvolution = coins;
        ladder.emplace_back();
      } else {
        ladder.back().lstPrice.push_back(coins);
      }
    });
  });
}

void PullDatabase(const Worksheet& sheet, DB_LightUpStar& table) {
  PullRows(sheet, table, id, [](Row row, DB_LightUpStar_Model& bonus) {
    bonus.name = row[name].Text();
    bonus.star = row[star].Whole();
    bonus.number = row[number].Whole();
    bonus.statsType = row[stats_type].Member<StatsType>();
    bonus.mathType = row[math_type].Member<MathType>();
  });
}

void PullDatabase(const Worksheet& sheet, DB_Item& table) {
  PullRows(sheet, table, item_type, [](Row row, DB_Item_Model& item) {
    item.name = row[name].Text();
    // This is the key's own column, read again so that the model knows its type without the table.
    item.itemType = row[item_type].Member<ItemType>();
    item.sprIcon = row[ui_path].Text();
  });
}

void PullDatabase(const Worksheet& sheet, DB_IAP& table) {
  PullRows(sheet, table, id, [](Row row, DB_IAP_Model& offer) {
    offer.name = row[name].Text();
    offer.price = row[price].Decimal();
    offer.sale = row[sale].Whole(-99, 99);
    offer.priceUI = Dollars(offer.price);
    // The sign of the sale makes no difference here: -30 and 30 lead to the same old price.
    offer.priceUIOld = Dollars(DB_IAP::GetPriceOldFromPrice(offer.price, std::abs(offer.sale)));
  });
}

void PullDatabase(const Worksheet& sheet, DB_Pack& table) {
  PullRows(sheet, table, pack_type, [](Row row, DB_Pack_Model& pack) {
    pack.name = row[name].Text();
    pack.pack_type = row[pack_type].Member<PackageType>();
    pack.iap_id = row[iap_id].PriceId();
    pack.rewards = row[rewards].Rewards(kWithIds);
  });
}

void PullDatabase(const Worksheet& sheet, DB_Shop& table) {
  // Rows with the same group_id become one list, in the order of the sheet, and a repeated id is
  // not checked.
  PullGroups(sheet, table, group_id, [](Row row, std::vector<DB_Shop_Model>& group) {
    group.push_back({.id = row[id].Whole(),
                     .unlockType = row[unlock_type].Member<UnlockType>(),
                     .rewards = row[rewards].Rewards(kWithoutIds),
                     .iap_id = row[iap_id].PriceId()});
  });
}

void PullDatabase(const Worksheet& sheet, DB_GameOver& table) {
  PullRows(sheet, table, id, [](Row row, DB_GameOver_Model& place) {
    place.rewards = row[rewards].Rewards(kWithoutIds);
    place.exp = row[DBKeys::exp].Whole();
  });
}

void PullDatabase(const Worksheet& sheet, DB_Gacha& table) {
  PullRows(sheet, table, id, [](Row row, DB_Gacha_Model& chest) {
    chest.percent = row[percent].Whole();
    chest.isSpecial = row[is_special].Flag();
    chest.rewards = row[rewards].Rewards(kWithoutIds);
  });
}

void PullDatabase(const Worksheet& sheet, DB_Quest& table) {
  PullRows(sheet, table, id, [](Row row, DB_Quest_Model& quest) {
    quest.name = row[name].Text();
    quest.quest_type = row[quest_type].Member<QuestType>();
    quest.rewards = row[rewards].Rewards(kWithoutIds);
    quest.max_count = row[max_count].Whole();
    quest.exp = row[DBKeys::exp].Whole();
  });
}

void PullDatabase(const Worksheet& sheet, DB_DailyReward& table) {
  PullRows(sheet, table, id, [](Row row, DB_DailyReward_Model& day) {
    // Unlike the quests' rewards, both lists here keep their ids.
    day.rewards = row[rewards].Rewards(kWithIds);
    day.rewards2 = row[rewards2].Rewards(kWithIds);
  });
}

void PullDatabase(const Worksheet& sheet, DB_7DayMission& table) {
  PullRows(sheet, table, mission_type, [](Row row, DB_7DayMission_Model& mission) {
    mission.missionType = row[mission_type].Member<MissionType>();
    mission.name = row[name].Text();
    // Days count from 1 and the lists from 0, so day 1 is at index 0. Each day adds one entry to
    // each of the three lists, which keeps them equally long.
    for (int day = 1; day <= DB_7DayMission::kDays; ++day) {
      mission.lstCount.push_back(row[fmt::format(day_count, day)].Whole());
      mission.lstExp.push_back(row[fmt::format(day_exp, day)].Whole());
      mission.lstCoin.push_back({{ItemType::Coin, row[fmt::format(day_coin, day)].Whole()}});
    }
  });
}

void PullDatabase(const Worksheet& sheet, DB_7DayMission_Box& table) {
  PullRows(sheet, table, id, [](Row row, DB_7DayMission_Box_Model& box) {
    // The least exp accepted is 1; a 0 or a negative number throws.
    box.exp = row[DBKeys::exp].Whole(1);
    box.rewards = AtLeastOneReward(row[rewards]);
    box.rewards2 = AtLeastOneReward(row[rewards2]);
  });
}

}  // namespace Ostrel
