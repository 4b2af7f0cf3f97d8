/*
 * Looks up a pack's row and price by its type, fills the labels of one pack on an offer screen,
 * and grants a pack once it has been paid for or claimed. Offer screens call UpdateUI on opening
 * and Take from their buttons.
 */
#include "screens/offers/offer_pack.h"

#include <fmt/core.h>

#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/keys.h"
#include "screens/rewards/popup_reward.h"

namespace Ostrel {
namespace {

// Types without a case here, such as the booster packs, leave no mark and can be taken again.
void MarkOwned(PackageType type) {
  GamePackagePrefs& packs = Progress().GamePackagePrefs;
  GameNoAdsPrefs& noAds = Progress().GameNoAdsPrefs;
  switch (type) {
    case PackageType::VIPPack:
      return packs.SetUnlockVipPack();
    case PackageType::CarPack:
      return packs.SetUnlockCarPack();
    case PackageType::StarterPack_1:
      return packs.SetUnlockStarterPack_1();
    case PackageType::StarterPack_2:
      return packs.SetUnlockStarterPack_2();
    case PackageType::SpecialOffer:
      return packs.SetUnlockSpecialOffer();
    case PackageType::NoAds_1:
      return noAds.UnlockPack_1();
    case PackageType::NoAds_2:
      return noAds.UnlockPack_2();
    case PackageType::NoAds_3:
      return noAds.UnlockPack_3();
    default:
      return;
  }
}

}  // namespace

const DB_Pack_Model& OfferPack::Row(PackageType type) { return Tables().DB_Pack.GetModel(type); }

// The pack's row holds only the key of its price, so both tables must have an entry for the pack.
const DB_IAP_Model& OfferPack::Price(PackageType type) {
  return Tables().DB_IAP.GetModel(Row(type).iap_id);
}

// The pack is marked before the reward screen opens, so it already counts as owned when
// onRewardClosed runs.
void OfferPack::Take(PackageType type, Action<> onRewardClosed) {
  MarkOwned(type);
  PopupReward::Show(Row(type).rewards, 1, std::move(onRewardClosed));
}

void OfferPack::UpdateUI() {
  const DB_IAP_Model& price = Price(type);
  txtPrice->SetText(price.priceUI);
  if (txtPriceOld) txtPriceOld->SetText(price.priceUIOld);
  // The sign of the sale is dropped: -50 and 50 give the same label.
  if (txtSale) txtSale->SetText(fmt::format(StringKeys::percent, std::llabs(price.sale)));
  ShowRewards(lstItemRewardNoAds, Row(type).rewards);
}

}  // namespace Ostrel
