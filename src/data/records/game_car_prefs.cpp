/*
 * Keeps the garage records in step with the car and part tables, and answers what is owned, what
 * can be won and what the stars are worth. OnLoad grows both lists to the tables, refreshes the
 * saved records from their rows and then checks the selected car. Lookups go through FindFirst or
 * FindById and hand out pointers into the lists, so claiming through one changes the saved record
 * itself. The star bonuses rest on the claimed cars: GetStarAllCar adds up their stars, and
 * WithStarBonus turns the sum into a flat and a percent part.
 */
#include "data/records/game_car_prefs.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "framework/storage/archive.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/enum_names.h"
#include "data/events.h"

namespace Ostrel {

using Framework::Archive;

namespace {

// Gives a pointer into `list`, or null when nothing passes the test. The pointer is const for a
// const list, and dangles once the vector reallocates.
template <class List, class Test>
auto* FindFirst(List& list, Test test) {
  const auto found = std::ranges::find_if(list, test);
  return found == list.end() ? nullptr : &*found;
}

template <class List>
auto* FindById(List& list, int id) {
  return FindFirst(list, [id](const auto& record) { return record.id == id; });
}

void ClaimFirstPart(std::vector<CarMaterialPrefs>& parts, CarType carType, MaterialType kind) {
  CarMaterialPrefs* first = FindFirst(parts, [&](const CarMaterialPrefs& part) {
    // Number 0 is skipped as the stock part, so 1 is the first one after it.
    return part.carType == carType && part.materialType == kind && part.material_id == 1;
  });
  if (first) first->Claim();
}

void LoadCars(std::vector<CarPrefs>& cars) {
  const DB_Car& table = Tables().DB_Car;
  // Starts at the present size, so cars already saved keep their state: with 5 saved and 7 in the
  // table, only 5 and 6 are added.
  for (int id = static_cast<int>(cars.size()); id < table.Count(); ++id) {
    const ItemState state = table.GetModel(id).price == 0 ? ItemState::CLAIMED : ItemState::LOCKED;
    cars.push_back({.itemState = state, .itemStateInGarage = state});
    if (cars.back().Claimed()) {
      // Missions load after the garage, so on a brand-new save their list is still empty and this
      // counts nothing. A free car added to the table later does count.
      Progress().Game7DayMissionPrefs.Set7DayMission(MissionType::StarNumber);
    }
  }
  // Covers old and new cars alike, so saved ones follow changes in the table. A row whose id is no
  // position in the list makes at() throw.
  for (const auto& [id, row] : table.GetDB()) cars.at(id).MatchRow(row);
}

void LoadParts(std::vector<CarMaterialPrefs>& parts) {
  const DB_CarMaterial& table = Tables().DB_CarMaterial;
  for (int position = static_cast<int>(parts.size()); position < table.Count(); ++position) {
    const DB_CarMaterial_Model& row = table.GetModelByCount(position);
    const bool owned = row.unlock_type == UnlockType::Free;
    parts.push_back({.id = row.id, .itemState = owned ? ItemState::CLAIMED : ItemState::LOCKED});
  }
  for (CarMaterialPrefs& part : parts) {
    // A part whose row has left the table keeps the data it was saved with.
    if (const auto* row = table.GetModelByID(part.id)) {
      part.RefreshData(row->car_type, row->materialType, row->material_id);
    }
  }
}

}  // namespace

void GameCarPrefs::Activate() {
  active = true;
  Framework::Server::Get<OnStorageChanged>().Dispatch();
}

CarPrefs* GameCarPrefs::GetCarPrefs(int id) {
  CarPrefs* car = FindById(lstCarPrefs, id);
  if (!car) Log::Error("Cant find car: {}", id);
  return car;
}

void GameCarPrefs::UnlockCar(int id) {
  // Uses FindById and not GetCarPrefs, so an unknown car is passed over without an error in the
  // log.
  if (CarPrefs* car = FindById(lstCarPrefs, id)) car->Claim();
}

bool GameCarPrefs::CarUnlocked(int id) const {
  const CarPrefs* car = FindById(lstCarPrefs, id);
  return car && car->Claimed();
}

CarMaterialPrefs* GameCarPrefs::GetMaterialByID(int id) {
  return FindById(lstCarMaterialPrefs, id);
}

bool GameCarPrefs::HasMaterial(int material_id) const {
  // Compares material_id, not the id that GetMaterialByID takes, and counts locked parts too.
  return std::ranges::count(lstCarMaterialPrefs, material_id, &CarMaterialPrefs::material_id) > 0;
}

void GameCarPrefs::UnlockMaterial(MaterialType materialType) {
  for (size_t position = 0; position < lstCarMaterialPrefs.size(); ++position) {
    if (lstCarMaterialPrefs[position].materialType != materialType) continue;
    Log::Info("Unlocked part {}", position);
    lstCarMaterialPrefs[position].Claim();
  }
}

void GameCarPrefs::UnlockFirst_Wheel(const DB_Car_Model& car) {
  ClaimFirstPart(lstCarMaterialPrefs, car.car_type, MaterialType::Wheel);
}

void GameCarPrefs::UnlockFirst_Front(const DB_Car_Model& car) {
  ClaimFirstPart(lstCarMaterialPrefs, car.car_type, MaterialType::Front);
}

void GameCarPrefs::UnlockFirst_Rear(const DB_Car_Model& car) {
  ClaimFirstPart(lstCarMaterialPrefs, car.car_type, MaterialType::Rear);
}

CarPrefs* GameCarPrefs::IsShowPopupUnlockCarByVideo() {
  return FindFirst(lstCarPrefs, [](const CarPrefs& car) {
    return Tables().DB_Car.GetModel(car.id).unlock_type == UnlockType::Video;
  });
}

CarMaterialPrefs* GameCarPrefs::IsShowPopupUnlockMaterialByVideo() {
  return FindFirst(lstCarMaterialPrefs, [](const CarMaterialPrefs& part) {
    return part.Row().unlock_type == UnlockType::Video;
  });
}

CarMaterialPrefs* GameCarPrefs::GetMaterialLocking(CarType carType, MaterialType materialType) {
  const auto firstOf = [&](MaterialType kind) {
    return FindFirst(lstCarMaterialPrefs, [&](const CarMaterialPrefs& part) {
      const bool toBeWon = !part.Claimed() && !part.isSkip && part.material_id != 0;
      return toBeWon && part.carType == carType && part.materialType == kind;
    });
  };
  if (CarMaterialPrefs* part = firstOf(materialType)) return part;
  // Light falls back to Paint, and every other kind to Light. The result can thus be of another
  // kind than asked for.
  return firstOf(materialType == MaterialType::Light ? MaterialType::Paint : MaterialType::Light);
}

int GameCarPrefs::GetStarAllCar() const {
  int stars = 0;
  for (const CarPrefs& car : lstCarPrefs) {
    if (car.Claimed()) stars = AddSaturated(stars, car.starLevel);
  }
  return stars;
}

// Every row that the stars reach counts, in whatever order the table lists them. The share is
// worked out in whole numbers, where floats would make 13 % of 900 come to 116.
int GameCarPrefs::WithStarBonus(StatsType statsType, int value) const {
  const int stars = GetStarAllCar();
  int flat = 0;
  int percent = 0;
  for (const auto& [id, bonus] : Tables().DB_LightUpStar.GetDB()) {
    if (bonus.star > stars || bonus.statsType != statsType) continue;
    // Both sums fill up in one pass; whatever is not Plus counts as percent.
    int& sum = bonus.mathType == MathType::Plus ? flat : percent;
    sum = AddSaturated(sum, bonus.number);
  }
  // Widened first, since percent times value can exceed an int. The percent applies to the bare
  // value, without the flat part: 900 with 20 flat and 13 % gives 900 + 20 + 117 = 1037.
  const auto share = static_cast<double>(std::int64_t{percent} * value / 100);
  return AddSaturated(AddSaturated(value, flat), ToInt(share));
}

// The arguments go in as base stats and come out with the bonus, so passing a result back in would
// add the bonus twice.
void GameCarPrefs::GetLightUpStarData(int& speed, int& handling, int& acc) const {
  GetLightUpStarData_Speed(speed);
  handling = WithStarBonus(StatsType::Handling, handling);
  acc = WithStarBonus(StatsType::Acc, acc);
}

void GameCarPrefs::GetLightUpStarData_Speed(int& speed) const {
  speed = WithStarBonus(StatsType::Speed, speed);
}

void GameCarPrefs::OnLoad() {
  LoadCars(lstCarPrefs);
  LoadParts(lstCarMaterialPrefs);
  // A saved choice that the table no longer has falls back to the default car.
  if (!Tables().DB_Car.Find(carSelectedID)) carSelectedID = Tables().DB_Car.keyDefault;
}

void GameCarPrefs::Serialize(Archive& archive) {
  archive.Member("carSelectedID", carSelectedID);
  archive.Member("lstCarPrefs", lstCarPrefs);
  archive.Member("lstCarMaterialPrefs", lstCarMaterialPrefs);
  archive.Member("active", active);
}

}  // namespace Ostrel
