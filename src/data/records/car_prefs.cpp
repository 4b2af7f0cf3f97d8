/*
 * Applies the rules of a car's growth: levels rise within a star, full levels allow an evolution,
 * and claims are reported to the seven-day event. The record holds only what the player has, while
 * tops and prices are looked up in Tables() by car_type and starLevel each time. A loaded record
 * should therefore pass through MatchRow before those lookups are used. Upgrade raises the dot
 * keys itself; Evolution raises none.
 */
#include "data/records/car_prefs.h"

#include <utility>

#include "engine/core/math.h"
#include "framework/storage/archive.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/enum_names.h"
#include "data/events.h"

namespace Ostrel {

using Framework::Archive;

namespace {

void CountMission(MissionType type) { Progress().Game7DayMissionPrefs.Set7DayMission(type); }

int CarPrefs::*LevelOf(StatsType statsType) {
  if (statsType == StatsType::Speed) return &CarPrefs::wheelUpgradeLevel;
  return statsType == StatsType::Handling ? &CarPrefs::rearUpgradeLevel
                                          : &CarPrefs::frontUpgradeLevel;
}

// The entries follow the numbers of MaterialType, not the order of the fields in CarPrefs: Rear is
// 2 and finds rearInfo. A number outside 0 to 4 makes at() throw std::out_of_range.
CarMaterialPrefs CarPrefs::*SlotOf(MaterialType kind) {
  constexpr std::array kSlots = {&CarPrefs::wheelInfo, &CarPrefs::frontInfo, &CarPrefs::rearInfo,
                                 &CarPrefs::paintInfo, &CarPrefs::lightInfo};
  return kSlots.at(static_cast<size_t>(kind));
}

// exchange returns the old flag, so the toast appears only on the change from false to true.
void UnlockSlot(bool& unlocked, const char* toast) {
  if (!std::exchange(unlocked, true)) RecordNotices::Get().showToast(toast);
}

}  // namespace

MaterialType PartOfStat(StatsType statsType) {
  if (statsType == StatsType::Speed) return MaterialType::Wheel;
  return statsType == StatsType::Handling ? MaterialType::Rear : MaterialType::Front;
}

// A cast cannot replace this: Wheel is 0 among the upgradable parts, but Speed is 1 in StatsType.
StatsType StatOfPart(CarMaterialUpgradeType part) {
  if (part == CarMaterialUpgradeType::Wheel) return StatsType::Speed;
  return part == CarMaterialUpgradeType::Rear ? StatsType::Handling : StatsType::Acc;
}

const DB_CarMaterial_Model& CarMaterialPrefs::Row() const {
  return Tables().DB_CarMaterial.GetModel(carType, materialType, material_id);
}

// An earlier claim is not checked for, so a second call reports a second unlock; ask Claimed()
// first. kMissions keeps the order of MaterialType.
void CarMaterialPrefs::Claim() {
  constexpr std::array kMissions = {MissionType::UnlockWheel, MissionType::UnlockFront,
                                    MissionType::UnlockRear, MissionType::UnlockPaint,
                                    MissionType::UnlockLight};
  itemState = ItemState::CLAIMED;
  CountMission(kMissions.at(static_cast<size_t>(materialType)));
}

void CarMaterialPrefs::SetWatchVideoUnlock() {
  countVideoWatched = AddSaturated(countVideoWatched, 1);
}

void CarMaterialPrefs::RefreshData(CarType newCarType, MaterialType newMaterialType,
                                   int newMaterialId) {
  carType = newCarType;
  materialType = newMaterialType;
  material_id = newMaterialId;
}

// The quoted names are the keys of the saved data: a field may be renamed, but its text must stay.
void CarMaterialPrefs::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("carType", carType);
  archive.Member("materialType", materialType);
  archive.Member("material_id", material_id);
  archive.Member("itemState", itemState);
  archive.Member("isSkip", isSkip);
  archive.Member("countVideoWatched", countVideoWatched);
}

const DB_Car_Model& CarPrefs::Row() const { return Tables().DB_Car.GetModel(id); }

void CarPrefs::Claim() {
  itemState = ItemState::CLAIMED;
  for (int star = 0; star < starLevel; ++star) CountMission(MissionType::StarNumber);

  constexpr MissionType kFromThreeStars[] = {MissionType::Car3Star, MissionType::Car4Star,
                                             MissionType::Car5Star, MissionType::Car6Star};
  // Goes by the most stars the car can reach, not those it has: a max_star of 5 picks index 2,
  // Car5Star.
  const int maxStar = Row().max_star;
  if (maxStar >= 3 && maxStar <= 6) CountMission(kFromThreeStars[maxStar - 3]);
}

void CarPrefs::SetWatchVideoUnlock() { countVideoWatched = AddSaturated(countVideoWatched, 1); }

CarMaterialPrefs& CarPrefs::Slot(MaterialType materialType) { return this->*SlotOf(materialType); }

const CarMaterialPrefs& CarPrefs::Slot(MaterialType materialType) const {
  return this->*SlotOf(materialType);
}

bool CarPrefs::SlotUnlocked(MaterialType materialType) const {
  if (materialType == MaterialType::Wheel) return wheelUnlocked;
  if (materialType == MaterialType::Front) return frontUnlocked;
  return materialType != MaterialType::Rear || rearUnlocked;
}

bool CarPrefs::Selected(const CarMaterialPrefs& part) const {
  const CarMaterialPrefs& slot = Slot(part.materialType);
  const bool ours = slot.carType == car_type || car_type == CarType::Car_All;
  return ours && slot.material_id == part.material_id;
}

// Takes over only the number; the slot keeps its own car type, kind and claim state.
void CarPrefs::SelectMaterial(MaterialType materialType, const CarMaterialPrefs& part) {
  Slot(materialType).SetValueAndSelect(part.material_id);
}

const DB_Car_UpgradeStats_Model& CarPrefs::StatSegment(StatsType statsType) const {
  return Tables().DB_Car_Upgrade.GetModel(car_type).GetDB_Car_UpgradeStats_ModelByStar(statsType,
                                                                                       starLevel);
}

const DB_Car_PriceUpgradeStats_Model& CarPrefs::PriceSegment() const {
  return Tables().DB_Car_PriceUpgrade.GetModel(car_type).GetDB_Car_PriceUpgrade_ModelByStar(
      starLevel);
}

// With a top of 5, level 4 becomes 5 and the result is true. A part already at 5 stays there and
// also returns true, so the result does not prove that a level was gained; check AtTop() before
// charging.
bool CarPrefs::Upgrade(StatsType statsType) {
  const int top = StatSegment(statsType).CountLevel();
  int& level = this->*LevelOf(statsType);
  level = std::min(AddSaturated(level, 1), top);
  const bool atTop = level == top;
  if (atTop) {
    if (statsType == StatsType::Speed) Unlock_Wheel();
    if (statsType == StatsType::Handling) Unlock_Rear();
    if (statsType == StatsType::Acc) Unlock_Front();
  }
  // Comes after the new level is stored, because the dots answer from the record.
  RaiseUpgradeDots();
  return atTop;
}

void CarPrefs::Unlock_Wheel() { UnlockSlot(wheelUnlocked, LocalizeKeys::wheelUnlocked); }
void CarPrefs::Unlock_Front() { UnlockSlot(frontUnlocked, LocalizeKeys::frontUnlocked); }
void CarPrefs::Unlock_Rear() { UnlockSlot(rearUnlocked, LocalizeKeys::rearUnlocked); }

EquipmentLevel CarPrefs::GetEquipmentLevel(StatsType statsType) const {
  return {this->*LevelOf(statsType), StatSegment(statsType).CountLevel()};
}

int CarPrefs::GetCarMaterialLevel(CarMaterialUpgradeType part) const {
  return this->*LevelOf(StatOfPart(part));
}

int CarPrefs::GetCarMaterialLevel_All() const {
  return AddSaturated(wheelUpgradeLevel, AddSaturated(rearUpgradeLevel, frontUpgradeLevel));
}

int CarPrefs::GetMaxLevelMaterials() const {
  int levels = 0;
  for (const StatsType stat : kStatsTypes) levels += StatSegment(stat).CountLevel();
  return levels;
}

// Prices are indexed by the level being left: going from 2 to 3 costs GetPriceUpgrade(2). AtTop()
// is tested first, so no price is asked for a step beyond the ladder.
bool CarPrefs::EnoughCoinUpgrade(bool all, StatsType statsType) const {
  const auto affordable = [this](StatsType stat) {
    const EquipmentLevel level = GetEquipmentLevel(stat);
    return !level.AtTop() &&
           Progress().GameCurrencyPrefs.coin >= PriceSegment().GetPriceUpgrade(level.curLevel);
  };
  return all ? std::ranges::any_of(kStatsTypes, affordable) : affordable(statsType);
}

// Three outcomes: a part can still rise, so the star stays; all are full below max_star, so the
// next star comes with levels 0; or nothing is left and `possible` is false. At star 2 with tops
// of 5, Handling 3, Speed 5 and Acc 4 give star 2 with 4, 5 and 5.
NextUpgrade CarPrefs::GetNextUpgradeCarData() const {
  const auto next = [this](StatsType stat) {
    const EquipmentLevel level = GetEquipmentLevel(stat);
    return level.AtTop() ? level.curLevel : level.curLevel + 1;
  };
  const bool upgrading = NeedUpgrade();
  const int maxStar = Row().max_star;
  if (!upgrading && starLevel < maxStar) return {.possible = true, .nextStar = starLevel + 1};
  // Filled by position, with Handling before Speed, unlike kStatsTypes; a swap would still
  // compile.
  return {upgrading, upgrading ? starLevel : maxStar, next(StatsType::Handling),
          next(StatsType::Speed), next(StatsType::Acc)};
}

void CarPrefs::ResetEquipmentLevel() {
  for (const StatsType stat : kStatsTypes) this->*LevelOf(stat) = 0;
}

// Comparing sums is enough because no level exceeds its own top, so the totals meet only when all
// three parts are full.
bool CarPrefs::NeedEvolution() const {
  return starLevel < Row().max_star && GetCarMaterialLevel_All() >= GetMaxLevelMaterials();
}

// The price belongs to the star being left, so read and charge it before Evolution() changes
// starLevel.
bool CarPrefs::EnoughCoinEvolution() const {
  return Progress().GameCurrencyPrefs.coin >= PriceSegment().statsEvolution;
}

// Call it only when NeedEvolution() holds: at the top star the star stays, yet the levels still
// drop to 0. Opened slots remain open.
void CarPrefs::Evolution() {
  starLevel = std::min(AddSaturated(starLevel, 1), Row().TopStar());
  ResetEquipmentLevel();
}

void CarPrefs::MatchRow(const DB_Car_Model& row) {
  id = row.id;
  car_type = row.car_type;
  for (const MaterialType kind : kMaterialTypes) {
    Slot(kind).RefreshData(car_type, kind, Slot(kind).material_id);
  }
  // The star is settled before the levels, since StatSegment looks up their tops by star. With a
  // top star of 3, a saved 9 becomes 3, and the levels are then cut to what star 3 allows.
  starLevel = std::clamp(starLevel, 1, row.TopStar());
  for (const StatsType stat : kStatsTypes) {
    int& level = this->*LevelOf(stat);
    level = std::clamp(level, 0, StatSegment(stat).CountLevel());
  }
}

void CarPrefs::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("car_type", car_type);
  archive.Member("itemState", itemState);
  archive.Member("itemStateInGarage", itemStateInGarage);
  archive.Member("wheelInfo", wheelInfo);
  archive.Member("rearInfo", rearInfo);
  archive.Member("frontInfo", frontInfo);
  archive.Member("paintInfo", paintInfo);
  archive.Member("lightInfo", lightInfo);
  archive.Member("wheelUpgradeLevel", wheelUpgradeLevel);
  archive.Member("frontUpgradeLevel", frontUpgradeLevel);
  archive.Member("rearUpgradeLevel", rearUpgradeLevel);
  archive.Member("starLevel", starLevel);
  archive.Member("countVideoWatched", countVideoWatched);
  archive.Member("wheelUnlocked", wheelUnlocked);
  archive.Member("frontUnlocked", frontUnlocked);
  archive.Member("rearUnlocked", rearUnlocked);
}

}  // namespace Ostrel
