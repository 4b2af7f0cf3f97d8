/*
 * Fills what the no-ads and car offers show besides their packs, and prepares the combo offer each
 * time it opens.
 */
#include "screens/offers/pack_offers.h"

#include "data/data_connector.h"
#include "data/data_manager.h"

namespace Ostrel {

void PopupNoAds::UpdateUI() {
  const GameNoAdsPrefs& owned = Progress().GameNoAdsPrefs;
  // Each pack is hidden by itself or a higher one: owning pack 2 leaves only pack 3.
  objPack_1->SetActive(!owned.unlockPack_1 && !owned.unlockPack_2 && !owned.unlockPack_3);
  objPack_2->SetActive(!owned.unlockPack_2 && !owned.unlockPack_3);
  objPack_3->SetActive(!owned.unlockPack_3);
}

void PopupCarPack::UpdateUI() {
  const DB_Car_Model& car = Tables().DB_Car.GetModel(kCarId);
  starUI->SetStar(car.max_star);
  starUI->SetStarLight(car.max_star);
  txtName->SetText(car.name);
}

void PopupComboSpecialOffer::Init() {
  BasePopup::Init();
  objButtonBuy->SetActive(true);
}

}  // namespace Ostrel
