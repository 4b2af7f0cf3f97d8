/*
 * Turns a car type into a template path, and a part kind, car type and material id into a part's
 * setup. A bad car type is logged and gets the first path, while an unmatched part gives null
 * without a log. The Serialize methods bind each field to its key in the stored data, so renaming
 * a key string breaks the match with existing files.
 */
#include "data/tables/model_tables.h"

#include "engine/core/log.h"
#include "data/enum_names.h"

namespace Ostrel {

using Framework::Archive;

const std::string& DB_CarModule::GetModel(CarType carType) const {
  const int index = static_cast<int>(carType);
  if (index >= 0 && index < std::ssize(lstCarPlayerRenderConfig)) {
    return lstCarPlayerRenderConfig[index];
  }
  Log::Error("Cannot find CarPlayerRenderConfig");
  return lstCarPlayerRenderConfig.at(0);
}

void DB_CarModule::Serialize(Archive& archive) {
  archive.Member("lstCarPlayerRenderConfig", lstCarPlayerRenderConfig);
}

void PartSetup::Serialize(Archive& archive) {
  archive.Member("material_id", material_id);
  archive.Member("path", path);
}

void PartSetupList::Serialize(Archive& archive) {
  archive.Member("carType", carType);
  archive.Member("parts", parts);
}

// The fallback picks a whole list and not a single part: a car with its own wheel list gets null
// for a wheel missing from it, even when Car_All has that wheel. The pointer leads into the
// table's vector and dies if the list is reloaded.
const PartSetup* DB_EquipmentConfig::GetCarMaterialData(MaterialType kind, CarType carType,
                                                        int material_id) const {
  // Indexed by the number of the MaterialType, so this order must follow the enum and not the
  // order of the fields.
  const std::array byKind = {&dicWheel, &dicFront, &dicRear, &dicPaint, &dicLight};
  const auto& lists = *byKind.at(static_cast<size_t>(kind));
  auto list = std::ranges::find(lists, carType, &PartSetupList::carType);
  if (list == lists.end()) {
    list = std::ranges::find(lists, CarType::Car_All, &PartSetupList::carType);
  }
  if (list == lists.end()) return nullptr;
  const auto part = std::ranges::find(list->parts, material_id, &PartSetup::material_id);
  return part == list->parts.end() ? nullptr : &*part;
}

void DB_EquipmentConfig::Serialize(Archive& archive) {
  archive.Member("dicWheel", dicWheel);
  archive.Member("dicRear", dicRear);
  archive.Member("dicFront", dicFront);
  archive.Member("dicPaint", dicPaint);
  archive.Member("dicLight", dicLight);
}

}  // namespace Ostrel
