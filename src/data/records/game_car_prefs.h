#pragma once

#include <vector>

#include "framework/storage/base_prefs.h"
#include "data/records/car_prefs.h"

namespace Ostrel {

// The garage. Its lists grow to the tables at every load, and a record's position is its id.
// Pointers to records stay good for the whole run, unless AddMaterial is called.
struct GameCarPrefs : Framework::BasePrefs {
  int carSelectedID = 0;
  std::vector<CarPrefs> lstCarPrefs;
  std::vector<CarMaterialPrefs> lstCarMaterialPrefs;
  bool active = false;

  void Activate();

  void SelectCar(int id) { carSelectedID = id; }
  // Logs an error and gives null for an unknown car.
  CarPrefs* GetCarPrefs(int id);
  CarPrefs* SelectedCar() { return GetCarPrefs(carSelectedID); }
  void UnlockCar(int id);
  bool CarUnlocked(int id) const;

  // Null for an unknown part.
  CarMaterialPrefs* GetMaterialByID(int id);
  void AddMaterial(const CarMaterialPrefs& part) { lstCarMaterialPrefs.push_back(part); }
  bool HasMaterial(int material_id) const;
  // Claims every part of the kind.
  void UnlockMaterial(MaterialType materialType);
  // Each claims the car's first part of that kind after the stock one.
  void UnlockFirst_Wheel(const DB_Car_Model& car);
  void UnlockFirst_Front(const DB_Car_Model& car);
  void UnlockFirst_Rear(const DB_Car_Model& car);
  // The first car and the first part that videos unlock, or null.
  CarPrefs* IsShowPopupUnlockCarByVideo();
  CarMaterialPrefs* IsShowPopupUnlockMaterialByVideo();
  // The first part of the kind still to be won, else of the other cosmetic kind, else null.
  CarMaterialPrefs* GetMaterialLocking(CarType carType, MaterialType materialType);

  // The stars of all owned cars.
  int GetStarAllCar() const;
  // `value` with the bonuses that those stars have earned for the stat.
  int WithStarBonus(StatsType statsType, int value) const;
  void GetLightUpStarData(int& speed, int& handling, int& acc) const;
  void GetLightUpStarData_Speed(int& speed) const;

  void OnLoad() override;
  void Serialize(Framework::Archive& archive) override;
};

}  // namespace Ostrel
