/*
 * Charges a price in coins; on false the shop offer is open and the caller must hand out nothing.
 */
#include "screens/garage/pay_coins.h"

#include "data/data_manager.h"
#include "services/ui_manager.h"
#include "screens/shop/popup_not_enough_money.h"

namespace Ostrel {

bool PayCoinsOrOfferShop(int price) {
  if (Progress().GameCurrencyPrefs.SubCoin(price)) return true;
  PopupNotEnoughMoney::Show({}, {UIManager::Instance(), &UIManager::OnShop});
  return false;
}

}  // namespace Ostrel
