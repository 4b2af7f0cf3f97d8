/*
 * Fills the summary from the two records that Show stores as pointers, so both must outlive the
 * popup.
 */
#include "screens/garage/popup_car_setup.h"

#include "data/tables/car_tables.h"

namespace Ostrel {

void PopupCarSetup::Show(const CarPrefs& carPrefs, const DB_Car_Model& carRow, Action<> onClose) {
  Open([&](PopupCarSetup& popup) {
    popup.carPrefs = &carPrefs;
    popup.carRow = &carRow;
    popup.onClose = std::move(onClose);
  });
}

void PopupCarSetup::Init() {
  BasePopup::Init();
  txtName->SetText(carRow->name);
  for (const MaterialType kind : kMaterialTypes) {
    imgParts[static_cast<size_t>(kind)]->SetSprite(carPrefs->Slot(kind).Row().sprIcon);
  }
  // Each stat comes from one part: handling from the rear, top speed from the wheels, acceleration
  // from the front. Paint and light add none.
  partStats->Init({.handling = carPrefs->rearInfo.Row().handling,
                   .max_speed = carPrefs->wheelInfo.Row().max_speed,
                   .acceleration = carPrefs->frontInfo.Row().acceleration});
}

void PopupCarSetup::ButtonBackToStorage() {
  Dismiss();
  onClose();
}

}  // namespace Ostrel
