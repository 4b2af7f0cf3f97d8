/*
 * Dresses the garage's cells for cars and parts from the player's records. Init stores the record
 * and the callback and then calls UpdateUI, which sets picture and stars; the choice of face comes
 * separately through UpdateUI_Picked. The cells keep pointers, so the records must outlive them.
 */
#include "screens/garage/garage_cells.h"

#include <fmt/core.h>

#include "data/data_connector.h"
#include "data/data_manager.h"

namespace Ostrel {

bool HasReachedLevelOf(const DB_Car_Model& car) {
  return Progress().GameInfoPrefs.level >= car.level_unlock;
}

void GarageCell::ShowFace(bool picked, bool equipped) {
  // At most one face is on: the conditions exclude each other, and a cell neither picked nor in
  // use shows none.
  objBGEquiped->SetActive(equipped && !picked);
  objBGSelect->SetActive(picked && !equipped);
  objBGEquipedSelect->SetActive(picked && equipped);
}

void ItemCar::Init(CarPrefs& car, Action<ItemCar&> clicked) {
  carPrefs = &car;
  onClick = std::move(clicked);
  UpdateUI();
}

void ItemCar::UpdateUI() {
  const DB_Car_Model& row = carPrefs->Row();
  const bool owned = carPrefs->Claimed();
  const bool locked = !owned && !HasReachedLevelOf(row);
  imgIcon->SetSprite(row.sprIcon);
  // Three looks: owned is in full colour, unowned but within reach is grey, and locked is tinted
  // black.
  imgIcon->color = locked ? kBlack : kWhite;
  imgIcon->grey = !owned && !locked;
  objBGLock->SetActive(locked);
  txtUnlockAtLevel->SetText(fmt::format(LocalizeKeys::unlockAtLevel, row.level_unlock));
  txtName->SetText(row.name);
  starUI->SetStars(row.max_star, owned ? carPrefs->starLevel : row.max_star);
  starUI->SetGrayMaterial(!owned);
}

void ItemCar::UpdateUI_Picked(bool picked) {
  ShowFace(picked, carPrefs->id == Progress().GameCarPrefs.carSelectedID);
}

void ItemCarMaterial::Init(CarPrefs& car, CarMaterialPrefs& part, Action<ItemCarMaterial&> clicked,
                           Action<ItemCarMaterial&> pickedAtFirst) {
  carPrefs = &car;
  carMaterialPrefs = &part;
  onClick = std::move(clicked);
  onClickInit = std::move(pickedAtFirst);
  UpdateUI();
}

void ItemCarMaterial::UpdateUI() {
  const DB_CarMaterial_Model& row = carMaterialPrefs->Row();
  const bool stock = row.material_id == 0;
  imgIcon->SetSprite(row.sprIcon);
  // Without stars the picture moves to the origin; other parts put it back where OnCreate found
  // it, since a cell can be filled again.
  imgIcon->GetObject().SetLocalPosition(stock ? kZero : startPos);
  imgIcon->grey = !carMaterialPrefs->Claimed();
  objStar->SetActive(!stock);
  starUI->SetStars(row.max_star, row.max_star);
}

}  // namespace Ostrel
