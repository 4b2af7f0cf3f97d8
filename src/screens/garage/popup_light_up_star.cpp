/*
 * Shows which star bonuses the player has reached, comparing the total over the garage's cars with
 * the threshold in each table row.
 */
#include "screens/garage/popup_light_up_star.h"

#include "data/data_connector.h"
#include "data/data_manager.h"

namespace Ostrel {

void ItemLightUpStar::Init(int currentStar, const DB_LightUpStar_Model& bonus) {
  // The threshold itself counts: a bonus at 10 stars is reached with exactly 10.
  const bool reached = currentStar >= bonus.star;
  txtName->SetText(bonus.name);
  txtStarNumber->SetNumber(bonus.star);
  txtName->color = txtStarNumber->color = reached ? lightColor : normalColor;
  objReached->SetActive(reached);
  objLock->SetActive(!reached);
}

void PopupLightUpStar::Show(Action<> onClose) {
  Open([&](PopupLightUpStar& popup) { popup.onClose = std::move(onClose); });
}

void PopupLightUpStar::Init() {
  BasePopup::Init();
  const int stars = Progress().GameCarPrefs.GetStarAllCar();
  txtStar->SetNumber(stars);
  // The layout added the rows in id order, so the index serves as the table id.
  for (int id = 0; id < std::ssize(lstItemLightUpStar); ++id) {
    lstItemLightUpStar[id]->Init(stars, Tables().DB_LightUpStar.GetModel(id));
  }
}

void PopupLightUpStar::ButtonClose() {
  Dismiss();
  onClose();
}

}  // namespace Ostrel
