/*
 * Gives the race tables their stored keys and lets flags be read by position as well as by country
 * code. The random pick goes through the lookup by position, and so shares its range check and its
 * fallback to the first flag.
 */
#include "data/tables/race_tables.h"

#include "engine/core/random.h"
#include "data/keys.h"

namespace Ostrel {

using Framework::Archive;

void DB_GameOver_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("rewards", rewards);
  archive.Member("exp", exp);
}

void DB_Gacha_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("percent", percent);
  archive.Member("isSpecial", isSpecial);
  archive.Member("rewards", rewards);
}

void DB_Flag_Model::Serialize(Archive& archive) {
  archive.Member("countryCode", countryCode);
  archive.Member("sprIcon", sprIcon);
}

DB_Flag::DB_Flag() : DB_Table("flags", "DB_Flag_Model") { keyDefault = StringKeys::us; }

// With 3 flags, 0 to 2 are read directly, and 3 or -1 is logged and gives flag 0. An empty table
// has no flag to fall back on, so at(0) throws.
const DB_Flag_Model& DB_Flag::GetModel(int index) const {
  if (index >= 0 && index < Count()) return GetDB()[index].row;
  LogTableMiss("DB_Flag_Model lstDB", std::to_string(index), Count());
  return GetDB().at(0).row;
}

const DB_Flag_Model& DB_Flag::GetRandomFlag(Random& random) const {
  return GetModel(random.Range(0, Count()));
}

void DB_MapList::Serialize(Archive& archive) { archive.Member("maps_Android", maps_Android); }

}  // namespace Ostrel
