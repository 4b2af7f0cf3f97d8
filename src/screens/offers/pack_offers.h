#pragma once

#include "screens/garage/star_ui.h"
#include "screens/offers/offer_popup.h"

// The offers of packs that can be had once.
namespace Ostrel {

// Offers only the packs that are better than any the player owns.
class PopupNoAds : public OfferPopup<PopupNoAds, ProductName::no_ads, IAPPoint::popup_no_ads> {
 public:
  void ButtonNoAds_1() { Take(PackageType::NoAds_1); }
  void ButtonNoAds_2() { Take(PackageType::NoAds_2); }
  void ButtonNoAds_3() { Take(PackageType::NoAds_3); }

  Ref<Object> objPack_1, objPack_2, objPack_3;

 private:
  void UpdateUI() override;
};

class PopupStarterPack
    : public OfferPopup<PopupStarterPack, ProductName::starter_pack, IAPPoint::popup_starter_pack> {
 public:
  void ButtonBuy_Pack_1() { Take(PackageType::StarterPack_1); }
  void ButtonBuy_Pack_2() { Take(PackageType::StarterPack_2); }
};

class PopupSpecialOffer : public OfferPopup<PopupSpecialOffer, ProductName::special_offer,
                                            IAPPoint::popup_special_offer> {
 public:
  void ButtonBuy() { Take(PackageType::SpecialOffer); }
};

class PopupVIPPack
    : public OfferPopup<PopupVIPPack, ProductName::vip_pack, IAPPoint::popup_vip_pack> {
 public:
  void ButtonBuy() { Take(PackageType::VIPPack); }
};

class PopupCarPack
    : public OfferPopup<PopupCarPack, ProductName::car_pack, IAPPoint::popup_car_pack> {
 public:
  static constexpr int kCarId = 18;

  void ButtonBuy() { Take(PackageType::CarPack); }

  Ref<StarUI> starUI;
  Ref<ui::Label> txtName;

 private:
  void UpdateUI() override;
};

// An offer that is not on sale: nothing opens it, and its button does nothing.
class PopupComboSpecialOffer : public Framework::Popup<PopupComboSpecialOffer> {
 public:
  static void Show() { Open(); }

  void Init() override;
  void ButtonBuy() {}
  void ButtonClose() { Dismiss(); }

  Ref<Object> objButtonBuy;
};

}  // namespace Ostrel
