#pragma once

#include "data/tables/shop_tables.h"
#include "screens/kit/reward_item.h"

namespace Ostrel {

// One pack on an offer screen. The template gives it only the labels that it shows.
class OfferPack : public Component {
 public:
  explicit OfferPack(PackageType type) : type(type) {}

  static const DB_Pack_Model& Row(PackageType type);
  static const DB_IAP_Model& Price(PackageType type);
  // Marks the pack as owned, if it can be had only once, and grants it through the reward screen.
  static void Take(PackageType type, Action<> onRewardClosed);

  void UpdateUI();

  Ref<ui::Label> txtPrice;
  Ref<ui::Label> txtPriceOld;
  Ref<ui::Label> txtSale;
  std::vector<Ref<ItemRewardNoAds>> lstItemRewardNoAds;

 private:
  PackageType type;
};

}  // namespace Ostrel
