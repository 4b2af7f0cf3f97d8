#pragma once

#include <string>
#include <vector>

#include "data/tables/db_table.h"

// What is for sale and what it is called. Every `sprIcon` is a sprite name.
namespace Ostrel {

// The `iap_id` of a row that has no display price.
inline constexpr int kNoPrice = -1;

struct DB_Item_Model {
  int id = 0;
  std::string name;
  ItemType itemType = ItemType::Coin;
  std::string sprIcon;

  void Serialize(Framework::Archive& archive);
};

// The name and icon of every kind of reward.
struct DB_Item : DB_Table<ItemType, DB_Item_Model> {
  DB_Item() : DB_Table("items", "CurrencyType") {}
};

struct DB_IAP_Model {
  int id = 0;
  std::string name;
  float price = 0;
  int sale = 0;            // Percent. The shop's badge reads "+" above zero and "-" below.
  std::string priceUI;     // "$4.99"
  std::string priceUIOld;  // The price before the sale.

  void Serialize(Framework::Archive& archive);
};

// Display prices.
struct DB_IAP : DB_Table<int, DB_IAP_Model> {
  DB_IAP() : DB_Table("prices", "DB_IAP_Model") {}

  // The price before `sale` percent came off, to the cent.
  static float GetPriceOldFromPrice(float price, int sale);
};

struct DB_Pack_Model {
  int id = 0;
  std::string name;
  std::vector<RewardInfo> rewards;
  PackageType pack_type = PackageType::VIPPack;
  int iap_id = kNoPrice;

  RewardInfo GetReward() const { return FirstReward(rewards); }
  void Serialize(Framework::Archive& archive);
};

// The offers.
struct DB_Pack : DB_Table<PackageType, DB_Pack_Model> {
  DB_Pack() : DB_Table("packs", "Pack") {}
};

struct DB_Shop_Model {
  int id = 0;
  UnlockType unlockType = UnlockType::Coin;
  std::vector<RewardInfo> rewards;
  int iap_id = kNoPrice;

  RewardInfo GetReward() const { return FirstReward(rewards); }
  void Serialize(Framework::Archive& archive);
};

// The shop's rows by section: 0 packs, 1 nitro, 2 shields, 3 tickets, 4 coins, 5 free.
struct DB_Shop : DB_Table<int, std::vector<DB_Shop_Model>> {
  DB_Shop() : DB_Table("shop", "List<DB_Shop_Model>") {}
};

}  // namespace Ostrel
