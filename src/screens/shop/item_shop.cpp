/*
 * Fills one shop cell from its table row and passes its taps on. Init keeps the row and looks up
 * its price, then UpdateUI picks the one button to show and sets the sale badge. Grant calls the
 * action given to Init, so Init must come before any tap.
 */
#include "screens/shop/item_shop.h"

#include <fmt/core.h>

#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/keys.h"
#include "services/ui_manager.h"

namespace Ostrel {

void ItemShop::Init(const DB_Shop_Model& shopRow, Action<ItemShop&> onPaid, bool inPackSection) {
  row = shopRow;
  onClick = std::move(onPaid);
  isPack = inPackSection;
  // A row not sold for money gets a blank price, so a cell used again keeps nothing of its last
  // one.
  price = row.unlockType == UnlockType::IAP ? Tables().DB_IAP.GetModel(row.iap_id) : DB_IAP_Model();
  UpdateUI();
}

void ItemShop::UpdateUI() {
  if (!isPack) {
    txtNumber->SetNumber(row.GetReward().number);
    UpdateUI_SoldOut(false);
  }
  UpdateUI_Button();
  UpdateUI_Sale();
}

void ItemShop::UpdateUI_Button() {
  const bool forMoney = row.unlockType == UnlockType::IAP;
  // A coin row is free until the claim is recorded; after that it falls through to the video
  // button.
  const bool forFree = !forMoney && row.GetReward().rewardType == ItemType::Coin &&
                       !Progress().GameInfoPrefs.isClaimFreeCoinInShop;
  objButtonBuy->SetActive(forMoney);
  objButtonFree->SetActive(forFree);
  objButtonVideo->SetActive(!forMoney && !forFree);
  txtPrice->SetText(packageTypeInShop == PackageTypeInShop::NoAds ? LocalizeKeys::get
                                                                  : price.priceUI.c_str());
}

void ItemShop::UpdateUI_Sale() {
  objSale->SetActive(price.sale != 0);
  // The sign picks the pattern and is then dropped: −20 is formatted as 20.
  txtSale->SetText(price.sale > 0 ? fmt::format(StringKeys::plusPercent, price.sale)
                                  : fmt::format(StringKeys::subPercent, std::llabs(price.sale)));
}

void ItemShop::UpdateUI_SoldOut(bool active) {
  objSoldOut->SetActive(active);
  objBuy->SetActive(!active);
}

void ItemShop::ButtonVideo() { videoAndTicket->Pay({*this, &ItemShop::Grant}); }

void ItemShop::ButtonBuy() {
  if (packageTypeInShop != PackageTypeInShop::NoAds) return Grant();
  UIManager::Instance().OnNoAds(IAPStatusShow::click, {});
}

}  // namespace Ostrel
