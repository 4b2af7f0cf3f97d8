/*
 * Celebrates a gained star: Show stores the car, Init fills in its picture, name and stars, and
 * closing runs the callback and then asks for an interstitial ad.
 */
#include "screens/garage/popup_evolution.h"

#include "engine/tween/tweens.h"
#include "data/keys.h"
#include "data/tables/car_tables.h"
#include "services/manager.h"

namespace Ostrel {

void PopupEvolution::Show(const CarPrefs& carPrefs, Action<> onClose) {
  Open([&](PopupEvolution& popup) {
    popup.carPrefs = &carPrefs;
    popup.onClose = std::move(onClose);
  });
}

void PopupEvolution::Init() {
  BasePopup::Init();
  const DB_Car_Model& row = carPrefs->Row();
  imgCar->SetSprite(row.sprIcon);
  txtName->SetText(row.name);
  starUI->SetStars(row.max_star, carPrefs->starLevel);

  // The newest star is the last lit one: at level 3 it has index 2. The level must be at least 1.
  Object& newStar = starUI->objStars_Light.at(carPrefs->starLevel - 1)->GetObject();
  newStar.SetLocalScale(0);
  // Growth starts after 0.4 seconds and ends at 1.0.
  Tweens::Scale(newStar, 1, 0.6f).SetDelay(0.4f).SetEase(Ease::OutBack).OnRealTime();
}

void PopupEvolution::ButtonClose() {
  Dismiss();
  onClose();
  Manager::Instance().ShowInterstitialAdDefault(AdUnitKeys::interstitialID);
}

}  // namespace Ostrel
