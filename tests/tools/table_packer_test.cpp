/*
 * Tests the table packer from the bottom up: worksheets split into rows, cells turned into typed
 * values, rows pulled into the game's tables, and at last the whole run over the real worksheets.
 * The lower tests feed in short texts, with Ladder building the wide upgrade sheets, while the
 * last one spoils a copy of a real sheet at a time. Mistakes in a sheet are expected as
 * exceptions, but bad lookups in a finished table as logged errors with a fallback value.
 */
#include "table_packer/table_packer.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "support/temp_folder.h"
#include "table_packer/pull_database.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Cell CellOf(std::string text) { return {std::move(text), "here"}; }

// A ladder worksheet of one row, whose columns past `values` are empty.
Worksheet Ladder(std::vector<std::string> values) {
  // The sheet has 48 value columns however few are given. The spaces round the filler also check
  // that an empty mark is recognised when padded.
  values.resize(48, " empty ");
  std::string header = "id,car_type,stats_type";
  std::string row = "0,Car_1,Speed";
  for (size_t i = 0; i < values.size(); ++i) {
    header += fmt::format(",column_{}", i + 1);
    row += "," + values[i];
  }
  return {"ladder.csv", header + "\n" + row};
}

// The text has a byte order mark, both kinds of line end, and a quoted field with a comma, doubled
// quotes and a line break. The last line holds just a comma and gives no row, so two remain.
// Numbers may have a plus sign and spaces around them, while text keeps its spaces.
TEST(Worksheet, ReadsWhatSpreadsheetProgramsWrite) {
  const Worksheet sheet("a.csv",
                        "\xEF\xBB\xBFname,id\r\n\"a, \"\"b\"\"\nc\", +7 \r\n x ,8\r\n,\r\n");
  const auto rows = sheet.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["name"].Text(), "a, \"b\"\nc");
  EXPECT_EQ(rows[0]["id"].Whole(), 7);
  EXPECT_EQ(rows[1]["name"].Text(), " x ");
  EXPECT_THROW(Worksheet("a.csv", ""), TableError);
  EXPECT_THROW(Worksheet("a.csv", "id\n\"0"), TableError);
  // The row is shorter than the header, so it has no cell for the name.
  EXPECT_THROW(Worksheet("a.csv", "id,name\n0").Rows()[0]["name"], TableError);
}

TEST(Cell, ReadsRewardLists) {
  using enum ItemType;
  EXPECT_THAT(CellOf("[Coin, 300; Ticket, 1]").Rewards(true),
              ElementsAre(RewardInfo{Coin, 300}, RewardInfo{Ticket, 1}));
  EXPECT_THAT(CellOf(" Coin , 100 ").Rewards(true), ElementsAre(RewardInfo{Coin, 100}));
  // The third number is kept when the argument is true and becomes 0 when it is false; a fourth
  // field is ignored.
  EXPECT_THAT(CellOf("Car,1,18,x").Rewards(true), ElementsAre(RewardInfo{Car, 1, 18}));
  EXPECT_THAT(CellOf("Car,1,18").Rewards(false), ElementsAre(RewardInfo{Car, 1, 0}));
  EXPECT_THAT(CellOf("@null").Rewards(true), ElementsAre());
  // In turn: nothing after the separator, no amount, wrong case, a fraction, a number that is no
  // item type, and an amount beyond a 32-bit int.
  for (const char* bad : {"Coin,100;", "Coin", "coin,1", "Coin,1.5", "99,1", "Coin,3000000000"}) {
    EXPECT_THROW(CellOf(bad).Rewards(true), TableError) << bad;
  }
}

TEST(Cell, ReadsFlagsColoursAndMembers) {
  EXPECT_TRUE(CellOf("tRUE").Flag());
  EXPECT_EQ(CellOf("empty").PriceId(), -1);
  EXPECT_EQ(CellOf("Car_All").Member<CarType>(), CarType::Car_All);
  // A number is taken as the member's value, which counts from 0, so 2 is the third car.
  EXPECT_EQ(CellOf("2").Member<CarType>(), CarType::Car_3);
  // The last pair is the opacity: 0x33 is 51, and 51 / 255 is 0.2.
  EXPECT_EQ(CellOf("#FF000033").HtmlColor(), (Color{1, 0, 0, 0.2f}));
  EXPECT_EQ(CellOf("Yellow").HtmlColor(), (Color{1, 1, 0, 1}));
  // A colour that can't be read gives the clear colour instead of an exception.
  EXPECT_EQ(CellOf("#FF00").HtmlColor(), kClear);
  EXPECT_THROW(CellOf("nan").Decimal(), TableError);
}

// The price given is the one after the sale, and the old one is worked back from it: 4.99 / (1 -
// 0.5) is 9.98. The sign of the sale doesn't matter, so -30 gives 4.99 / 0.7, rounded to 7.13.
// With no sale both are the same, and zeros at the end are dropped.
TEST(PullDatabase, WritesPricesBeforeAndAfterASale) {
  DB_IAP prices;
  PullDatabase({"a.csv", "id,name,price,sale\n0,,4.99,50\n1,,4.99,-30\n2,,1.0,20\n3,,10,0"},
               prices);
  std::vector<std::string> texts;
  for (const auto& [id, row] : prices.GetDB()) texts.push_back(row.priceUI + " " + row.priceUIOld);
  EXPECT_THAT(texts, ElementsAre("$4.99 $9.98", "$4.99 $7.13", "$1 $1.25", "$10 $10"));
}

// The stars have 3, 4 and 5 levels, with the evolution's value in between: 10 after the first star
// and 15 after the second. Star 2 starts at 2 + 2 + 3 + 10 = 17 and has 23 after two levels of 3.
// Star 3 starts at 23 + 4 + 4 + 15 = 46, and five levels of 5 bring it to 71.
TEST(PullDatabase, SumsAStatLadderOverItsStars) {
  DB_Car_Upgrade table;
  PullDatabase(Ladder({"2", "2", "3", "10", "3", "3", "4", "4", "15", "5", "5", "5", "5", "5"}),
               table);
  const auto star = [&](int level) {
    return table.GetModel(CarType::Car_1)
        .GetDB_Car_UpgradeStats_ModelByStar(StatsType::Speed, level);
  };
  const struct {
    int star, level, sum;
  } cases[] = {{1, 0, 0}, {1, 3, 7}, {2, 0, 17}, {2, 2, 23}, {3, 0, 46}, {3, 5, 71}};
  for (const auto& c : cases) EXPECT_EQ(star(c.star).GetSumValue(c.star, c.level), c.sum);
  // Level 0 of a later star holds the value of the evolution that led to it.
  EXPECT_EQ(star(2).GetValue(2, 0), 10);

  // A level past the end sums to 0, while a star that doesn't exist falls back to the first one,
  // with its 3 levels. Both are logged.
  const Log::Capture log;
  EXPECT_EQ(star(3).GetSumValue(3, 6), 0);
  EXPECT_EQ(star(4).CountLevel(), 3);
  EXPECT_EQ(star(0).CountLevel(), 3);
  EXPECT_THAT(log.Errors(),
              ElementsAre("GetSumValue data level Fail: 5", "Check Index: 4", "Check Level: 0"));
}

TEST(PullDatabase, FilesAnEvolutionsPriceUnderTheStarItLeaves) {
  DB_Car_PriceUpgrade table;
  // The third break is empty, so the columns after it still belong to the third star.
  PullDatabase(Ladder({"100", "150", "200", "1000", "250", "300", "350", "400", "2000", "1", "2",
                       "3", "4", "5", "empty", "6"}),
               table);
  const auto& stars = table.GetModel(CarType::Car_1).lstDB_Car_UpgradeStats_Model;
  ASSERT_EQ(stars.size(), 3u);
  // Levels count from 0, so 1 is the second price.
  EXPECT_EQ(stars[0].GetPriceUpgrade(1), 150);
  EXPECT_EQ(stars[0].statsEvolution, 1000);
  EXPECT_EQ(stars[1].statsEvolution, 2000);
  EXPECT_THAT(stars[2].lstPrice, ElementsAre(1, 2, 3, 4, 5, 6));
  // Nothing follows the last star, so it has no evolution price.
  EXPECT_EQ(stars[2].statsEvolution, 0);

  const Log::Capture log;
  // The first star has prices 0 to 2; past them the first price is returned and the level logged.
  EXPECT_EQ(stars[0].GetPriceUpgrade(3), 100);
  EXPECT_THAT(log.Errors(), ElementsAre("Check StatsLevel: 3"));
}

// Rows in the messages count the header as row 1. The quest with id 2 is therefore in row 4, after
// those with ids 0 and 1.
TEST(PackTables, SaysWhereAMistakeIsAndLeavesTheOldAssets) {
  const struct {
    const char *file, *text, *spoilt, *message;
  } cases[] = {
      {"cars.csv", ",Coin,750,", ",Coin,lots,", "cars.csv, row 3, column price"},
      {"cars.csv", "max_star", "stars", "cars.csv, row 1, column max_star: the column is missing"},
      {"cars.csv", "Free,0,empty,1,3", "Free,0,empty,1,4", "cars.csv, row 2, column max_star"},
      {"cars.csv", "Coin,750,empty", "IAP,750,empty", "cars.csv, row 3, column iap_id"},
      {"quests.csv", "\n2,", "\n1,", "quests.csv, row 4, column id: 1 is in an earlier row"},
      {"quests.csv", "\n2,", "\n9,", "quests.csv, row 4, column id: the ids must run"},
      {"gacha.csv", "\n0,", "\n77,", "gacha.csv, row 11, column id: the fallback row 0"},
      {"prices.csv", ",-60", ",100", "prices.csv, row 2, column sale"},
      {"mission_boxes.csv", "\n0,60,", "\n0,0,", "mission_boxes.csv, row 2, column exp"},
      {"mission_boxes.csv", "\"[Car,1,13]\"", "@null", "mission_boxes.csv, row 8, column rewards"},
      {"packs.csv", "Car,1,18", "Car,1,20", "packs.csv, row 3, column rewards: no car"},
      {"missions.csv", "Win {0}", "Win {1}", "missions.csv, row 3, column name"},
      {"flags.json", "\"us\"", "\"xx\"", "the fallback flag us"},
  };
  for (const auto& c : cases) {
    const TempFolder sources;
    const TempFolder packed;
    std::filesystem::copy(ProgramFolder() / "worksheets/", sources.GetPath());
    std::string text = ReadFile(sources / c.file).value();
    // Spoils the first place where the text occurs. If a worksheet changes and no longer has it,
    // find returns npos and replace throws std::out_of_range, so the case can't pass unnoticed.
    sources.Write(c.file, text.replace(text.find(c.text), std::string(c.text).size(), c.spoilt));
    const Path old = packed.Write("DB/DB_Car.json", "old");

    EXPECT_THAT([&] { PackTables(sources.GetPath(), packed.GetPath()); },
                ThrowsMessage<std::runtime_error>(HasSubstr(c.message)));
    // The old table must keep its bytes and stay the only file, so a failed run may not leave part
    // of its output either.
    EXPECT_EQ(ReadFile(old), "old");
    EXPECT_EQ(packed.Files().size(), 1u);
  }
}

}  // namespace
}  // namespace Ostrel
