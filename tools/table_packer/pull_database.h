/*
 * Gives every listed table type its own overload, so code holding a table gets the matching reader
 * from the argument's type alone. The packer's Fill template depends on this: it opens the
 * worksheet named by the table's sheetName and passes both on. A table type that reaches that
 * template without an overload here won't compile.
 */
#pragma once

#include "data/tables/table_set.h"
#include "table_packer/worksheet.h"

// Each of these refills a table from its worksheet, or throws a TableError.
namespace Ostrel {

void PullDatabase(const Worksheet& sheet, DB_Car& table);
void PullDatabase(const Worksheet& sheet, DB_CarMaterial& table);
void PullDatabase(const Worksheet& sheet, DB_Car_Upgrade& table);
void PullDatabase(const Worksheet& sheet, DB_Car_PriceUpgrade& table);
void PullDatabase(const Worksheet& sheet, DB_LightUpStar& table);
void PullDatabase(const Worksheet& sheet, DB_Item& table);
void PullDatabase(const Worksheet& sheet, DB_IAP& table);
void PullDatabase(const Worksheet& sheet, DB_Pack& table);
void PullDatabase(const Worksheet& sheet, DB_Shop& table);
void PullDatabase(const Worksheet& sheet, DB_GameOver& table);
void PullDatabase(const Worksheet& sheet, DB_Gacha& table);
void PullDatabase(const Worksheet& sheet, DB_Quest& table);
void PullDatabase(const Worksheet& sheet, DB_DailyReward& table);
void PullDatabase(const Worksheet& sheet, DB_7DayMission& table);
void PullDatabase(const Worksheet& sheet, DB_7DayMission_Box& table);

}  // namespace Ostrel
