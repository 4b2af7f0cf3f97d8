/*
 * Finds car parts in their table and passes the rows of cars, parts and star bonuses through an
 * archive. The part lookups differ in how they miss: two return the fallback row, so their callers
 * always get a usable reference, and one returns null for the caller to check. The fallback comes
 * from DB_Table, which throws if the table has no row under keyDefault.
 */
#include "data/tables/car_tables.h"

#include "engine/core/log.h"

namespace Ostrel {

using Framework::Archive;

int StatColumns::Stat(StatsType statsType) const {
  if (statsType == StatsType::Speed) return max_speed;
  // Whatever is neither Speed nor Handling reads as acceleration, so a new StatsType needs a case
  // of its own here.
  return statsType == StatsType::Handling ? handling : acceleration;
}

void DB_Car_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("name", name);
  archive.Member("car_type", car_type);
  archive.Member("handling", handling);
  archive.Member("max_speed", max_speed);
  archive.Member("acceleration", acceleration);
  archive.Member("price", price);
  archive.Member("name_in_atlas", name_in_atlas);
  archive.Member("level_unlock", level_unlock);
  archive.Member("max_star", max_star);
  archive.Member("wheel_scale", wheel_scale);
  archive.Member("iap_id", iap_id);
  archive.Member("unlock_type", unlock_type);
  archive.Member("sprIcon", sprIcon);
}

void DB_CarMaterial_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("material_id", material_id);
  archive.Member("materialType", materialType);
  archive.Member("car_type", car_type);
  archive.Member("handling", handling);
  archive.Member("max_speed", max_speed);
  archive.Member("acceleration", acceleration);
  archive.Member("price", price);
  archive.Member("priceUI", priceUI);
  archive.Member("unlock_type", unlock_type);
  archive.Member("show_in_garage", show_in_garage);
  archive.Member("max_star", max_star);
  archive.Member("iap_id", iap_id);
  archive.Member("rarityType", rarityType);
  archive.Member("sprIcon", sprIcon);
  archive.Member("color", color);
  archive.Member("wheel_id", wheel_id);
}

// The count is looked up as a row's key, not as a position in the table.
const DB_CarMaterial_Model& DB_CarMaterial::GetModelByCount(int count) const {
  if (const auto* row = Find(count)) return *row;
  Log::Error("Cant find DB_CarMaterial_Model GetModelByCount: {}", count);
  return Fallback();
}

const DB_CarMaterial_Model* DB_CarMaterial::GetModelByID(int id) const {
  const auto* row = Find(id);
  if (!row) Log::Error("Cant find DB_CarMaterial_Model GetModelByID: {}", id);
  return row;
}

const DB_CarMaterial_Model& DB_CarMaterial::GetModel(CarType carType, MaterialType materialType,
                                                     int material_id) const {
  const DB_CarMaterial_Model* first = nullptr;
  for (const auto& [id, row] : GetDB()) {
    // A part for Car_All fits each car and ranks no lower than one made for the car asked for.
    const bool fits = row.car_type == carType || row.car_type == CarType::Car_All;
    const bool same = row.materialType == materialType && row.material_id == material_id;
    // The table keeps the order of its worksheet, so the lowest id has to be searched for: if rows
    // 40 and 12 both match, in that order, 12 replaces 40.
    if (fits && same && (!first || id < first->id)) first = &row;
  }
  if (first) return *first;
  Log::Error("Cant find DB_CarMaterial_Model: {}//{}//{}", EnumName(carType),
             EnumName(materialType), material_id);
  return Fallback();
}

void DB_LightUpStar_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("name", name);
  archive.Member("star", star);
  archive.Member("number", number);
  archive.Member("statsType", statsType);
  archive.Member("mathType", mathType);
}

}  // namespace Ostrel
