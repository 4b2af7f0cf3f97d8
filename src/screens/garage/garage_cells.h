#pragma once

#include "framework/widgets/base_item.h"
#include "data/records/car_prefs.h"
#include "screens/garage/star_ui.h"

namespace Ostrel {

// What the cells of the car list and the part list share: a picture, stars and three faces.
class GarageCell : public Framework::BaseItem {
 public:
  void ClearGrayShader() { imgIcon->grey = false; }

  Ref<ui::Image> imgIcon;
  Ref<StarUI> starUI;
  // In use; picked; and both.
  Ref<Object> objBGEquiped, objBGSelect, objBGEquipedSelect;

 protected:
  void ShowFace(bool picked, bool equipped);
};

class ItemCar : public GarageCell {
 public:
  void Init(CarPrefs& car, Action<ItemCar&> clicked);
  void UpdateUI();
  void UpdateUI_Picked(bool picked);
  void ButtonClick() { onClick(*this); }

  CarPrefs* carPrefs = nullptr;
  Ref<Object> objBGLock;
  Ref<ui::Label> txtUnlockAtLevel;
  Ref<ui::Label> txtName;

 private:
  Action<ItemCar&> onClick;
};

class ItemCarMaterial : public GarageCell {
 public:
  void Init(CarPrefs& car, CarMaterialPrefs& part, Action<ItemCarMaterial&> clicked,
            Action<ItemCarMaterial&> pickedAtFirst);
  void UpdateUI();
  void UpdateUI_Picked(bool picked) { ShowFace(picked, IsFitted()); }
  bool IsFitted() const { return carPrefs->Selected(*carMaterialPrefs); }
  void ButtonClick() { onClick(*this); }
  void ButtonInit() { onClickInit(*this); }

  void OnCreate() override { startPos = imgIcon->GetObject().LocalPosition(); }

  CarPrefs* carPrefs = nullptr;
  CarMaterialPrefs* carMaterialPrefs = nullptr;
  Ref<Object> objStar;

 private:
  Action<ItemCarMaterial&> onClick, onClickInit;
  Vec3 startPos;
};

// Whether the player has raced far enough to be offered the car.
bool HasReachedLevelOf(const DB_Car_Model& car);

}  // namespace Ostrel
