#pragma once

#include "data/enums.h"

namespace Ostrel {

namespace Framework {
class Archive;
}
struct DB_Car_Model;
struct DB_CarMaterial_Model;
struct DB_Car_UpgradeStats_Model;
struct DB_Car_PriceUpgradeStats_Model;

// Wheels carry speed, the rear handling and the front acceleration.
MaterialType PartOfStat(StatsType statsType);
StatsType StatOfPart(CarMaterialUpgradeType part);

// A row of the part table as the player has it, or the part fitted in one slot of a car.
struct CarMaterialPrefs {
  int id = 0;
  CarType carType = CarType::Car_1;
  MaterialType materialType = MaterialType::Wheel;
  int material_id = 0;
  ItemState itemState = ItemState::LOCKED;
  bool isSkip = false;
  int countVideoWatched = 0;

  // Its row of the part table, found by car type, kind and number.
  const DB_CarMaterial_Model& Row() const;

  // Also counts towards the seven-day event.
  void Claim();
  bool Claimed() const { return itemState == ItemState::CLAIMED; }
  void SetWatchVideoUnlock();
  void SetSkip(bool value) { isSkip = value; }
  void RefreshData(CarType newCarType, MaterialType newMaterialType, int newMaterialId);
  void SetValueAndSelect(int newMaterialId) { material_id = newMaterialId; }
  void SetValueAndUnSelect() { material_id = 0; }

  void Serialize(Framework::Archive& archive);
};

struct EquipmentLevel {
  int curLevel = 0;
  int maxLevel = 0;

  bool AtTop() const { return curLevel >= maxLevel; }
};

// A car after one more upgrade of each part, or after its evolution.
struct NextUpgrade {
  bool possible = false;
  int nextStar = 0;
  int nextLevel_Handling = 0;
  int nextLevel_Speed = 0;
  int nextLevel_Acc = 0;

  bool operator==(const NextUpgrade&) const = default;
};

// One car of the garage. Nothing here takes coins: the caller pays.
struct CarPrefs {
  static CarMaterialPrefs StockPart(MaterialType kind) {
    return {.materialType = kind, .itemState = ItemState::CLAIMED};
  }

  int id = 0;
  CarType car_type = CarType::Car_1;
  ItemState itemState = ItemState::LOCKED;
  ItemState itemStateInGarage = ItemState::LOCKED;
  CarMaterialPrefs wheelInfo = StockPart(MaterialType::Wheel);
  CarMaterialPrefs rearInfo = StockPart(MaterialType::Rear);
  CarMaterialPrefs frontInfo = StockPart(MaterialType::Front);
  CarMaterialPrefs paintInfo = StockPart(MaterialType::Paint);
  CarMaterialPrefs lightInfo = StockPart(MaterialType::Light);
  // Levels within the current star.
  int wheelUpgradeLevel = 0;
  int frontUpgradeLevel = 0;
  int rearUpgradeLevel = 0;
  int starLevel = 1;
  int countVideoWatched = 0;
  // A slot opens in the garage when its part first reaches the top level of a star.
  bool wheelUnlocked = false;
  bool frontUnlocked = false;
  bool rearUnlocked = false;

  const DB_Car_Model& Row() const;

  // Also counts towards the seven-day event.
  void Claim();
  bool Claimed() const { return itemState == ItemState::CLAIMED; }
  void ClaimInGarage() { itemStateInGarage = ItemState::CLAIMED; }
  bool ClaimedInGarage() const { return itemStateInGarage == ItemState::CLAIMED; }
  void SetWatchVideoUnlock();

  // The part fitted in a slot.
  CarMaterialPrefs& Slot(MaterialType materialType);
  const CarMaterialPrefs& Slot(MaterialType materialType) const;
  // Paints and lights can always be changed.
  bool SlotUnlocked(MaterialType materialType) const;
  bool Selected(const CarMaterialPrefs& part) const;
  bool Selected(MaterialType materialType) const { return Slot(materialType).Claimed(); }
  void SelectMaterial(MaterialType materialType, const CarMaterialPrefs& part);
  void UnSelectMaterial(MaterialType materialType) { Slot(materialType).SetValueAndUnSelect(); }

  // The ladder segments of the current star.
  const DB_Car_UpgradeStats_Model& StatSegment(StatsType statsType) const;
  const DB_Car_PriceUpgradeStats_Model& PriceSegment() const;

  // One level up. True when the part is now at its top level.
  bool Upgrade(StatsType statsType);
  bool UpgradeWheel() { return Upgrade(StatsType::Speed); }
  bool UpgradeRear() { return Upgrade(StatsType::Handling); }
  bool UpgradeFront() { return Upgrade(StatsType::Acc); }
  // The first time, these open the slot and show a toast.
  void Unlock_Wheel();
  void Unlock_Front();
  void Unlock_Rear();

  EquipmentLevel GetEquipmentLevel(StatsType statsType) const;
  int GetCarMaterialLevel(CarMaterialUpgradeType part) const;
  int GetCarMaterialLevel_All() const;
  int GetMaxLevelMaterials() const;
  bool WheelMaxLevel() const { return GetEquipmentLevel(StatsType::Speed).AtTop(); }
  bool RearMaxLevel() const { return GetEquipmentLevel(StatsType::Handling).AtTop(); }
  bool FrontMaxLevel() const { return GetEquipmentLevel(StatsType::Acc).AtTop(); }
  bool NeedUpgrade() const { return !(WheelMaxLevel() && RearMaxLevel() && FrontMaxLevel()); }
  // Whether the next level of the stat's part, or with `all` of any part, can be paid for.
  bool EnoughCoinUpgrade(bool all, StatsType statsType) const;
  NextUpgrade GetNextUpgradeCarData() const;
  void ResetEquipmentLevel();

  int GetStarNumber() const { return starLevel; }
  bool NeedEvolution() const;
  bool EnoughCoinEvolution() const;
  // On to the next star, where the three parts start again from level 0.
  void Evolution();

  // Makes a loaded record agree with its table row, and brings its star and levels into range.
  void MatchRow(const DB_Car_Model& row);
  void Serialize(Framework::Archive& archive);
};

}  // namespace Ostrel
