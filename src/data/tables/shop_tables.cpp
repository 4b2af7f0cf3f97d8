/*
 * Names the stored fields of the shop's rows, and works out the price to show as the one before a
 * sale.
 */
#include "data/tables/shop_tables.h"

#include <cmath>

namespace Ostrel {

using Framework::Archive;

void DB_Item_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("name", name);
  archive.Member("itemType", itemType);
  archive.Member("sprIcon", sprIcon);
}

void DB_IAP_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("name", name);
  archive.Member("price", price);
  archive.Member("sale", sale);
  archive.Member("priceUI", priceUI);
  archive.Member("priceUIOld", priceUIOld);
}

// Divides by the share of the price that is left: 4.99 after 30 percent off is 4.99 / 0.7 =
// 7.1286, which gives 7.13. A negative sale gives a lower old price: 5.00 at -25 gives 4.00. The
// sale must stay below 100, where the divisor reaches zero.
float DB_IAP::GetPriceOldFromPrice(float price, int sale) {
  if (sale == 0) return price;
  const float full = price / (1 - static_cast<float>(sale) / 100);
  return static_cast<float>(std::nearbyint(full * 100.0) / 100);
}

void DB_Pack_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("name", name);
  archive.Member("rewards", rewards);
  archive.Member("pack_type", pack_type);
  archive.Member("iap_id", iap_id);
}

void DB_Shop_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("unlockType", unlockType);
  archive.Member("rewards", rewards);
  archive.Member("iap_id", iap_id);
}

}  // namespace Ostrel
