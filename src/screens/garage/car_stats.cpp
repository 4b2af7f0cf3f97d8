/*
 * Works out a car's stats and shows them on gauges. TotalStat adds up base, upgrades and part and
 * then applies the star bonus; CarStats counts each gauge to that total from the number it last
 * showed. Init must come first, since it sets the car that the updates read.
 */
#include "screens/garage/car_stats.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "data/data_connector.h"
#include "data/data_manager.h"

namespace Ostrel {
namespace {

int PartBonus(const CarPrefs& car, StatsType statsType, const CarMaterialPrefs* preview) {
  const MaterialType kind = PartOfStat(statsType);
  // A preview of another kind of part changes nothing here, so the fitted part still counts.
  const bool previewed = preview && preview->materialType == kind;
  const int material_id = previewed ? preview->material_id : car.Slot(kind).material_id;
  // An id of 0 or less in the slot adds nothing and is not looked up; a previewed part is looked
  // up whatever its id.
  if (!previewed && material_id <= 0) return 0;
  return Tables().DB_CarMaterial.GetModel(car.car_type, kind, material_id).Stat(statsType);
}

}  // namespace

int TotalStat(const CarPrefs& car, StatsType statsType, const CarMaterialPrefs* preview) {
  const int base = car.Row().Stat(statsType);
  const int level = car.GetEquipmentLevel(statsType).curLevel;
  const int upgrades = car.StatSegment(statsType).GetSumValue(car.starLevel, level);
  const int sum = AddSaturated(AddSaturated(base, upgrades), PartBonus(car, statsType, preview));
  return Progress().GameCarPrefs.WithStarBonus(statsType, sum);
}

void CarStats::Init(const CarPrefs& car, const CarMaterialPrefs* preview) {
  // Only the address is kept, so the car's record must outlive the panel or be replaced by another
  // Init.
  carPrefs = &car;
  UpdateUI(preview);
}

void CarStats::UpdateUI(const CarMaterialPrefs* preview) {
  for (const StatsType stat : kStatsTypes) UpdateUI_Stat(stat, preview);
}

void CarStats::UpdateUI_Stat(StatsType statsType, const CarMaterialPrefs* preview) {
  if (!carPrefs) return;
  Gauge& gauge = GaugeOf(statsType);
  gauge.slider->SetRange(0, static_cast<float>(max));
  // Otherwise the old count would go on writing to the same gauge.
  gauge.count.Kill();
  gauge.count = Tweens::Value(*this, gauge.value, TotalStat(*carPrefs, statsType, preview),
                              duration, [&gauge](int value) {
                                gauge.value = value;
                                gauge.txtValue->SetNumber(value);
                                gauge.slider->SetValue(static_cast<float>(value));
                              });
}

void CarMaterialStats::Init(const StatColumns& part) {
  txtHandingValue->SetText(fmt::format(StringKeys::plus, part.handling));
  txtMaxSpeedValue->SetText(fmt::format(StringKeys::plus, part.max_speed));
  txtAccelerationValue->SetText(fmt::format(StringKeys::plus, part.acceleration));
}

}  // namespace Ostrel
