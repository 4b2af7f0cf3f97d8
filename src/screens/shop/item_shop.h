#pragma once

#include "engine/ui/label.h"
#include "framework/widgets/base_item.h"
#include "data/tables/shop_tables.h"
#include "screens/kit/video_and_ticket.h"

namespace Ostrel {

enum class PackageTypeInShop { None, X3Coin, StartWithNitro, NoAds };

// One row of the shop, with whichever of its three buttons the row calls for.
class ItemShop : public Framework::BaseItem {
 public:
  // `onPaid` grants the row once it is paid for.
  void Init(const DB_Shop_Model& shopRow, Action<ItemShop&> onPaid, bool inPackSection);
  void UpdateUI();
  void UpdateUI_SoldOut(bool active);
  const DB_Shop_Model& Row() const { return row; }

  void ButtonFree() { Grant(); }
  void ButtonVideo();
  void ButtonBuy();

  PackageTypeInShop packageTypeInShop = PackageTypeInShop::None;
  Ref<ui::Label> txtSale;
  Ref<Object> objSale;
  Ref<Object> objSoldOut;
  Ref<Object> objBuy;
  Ref<Object> objButtonVideo;
  Ref<Object> objButtonFree;
  Ref<Object> objButtonBuy;
  Ref<ui::Label> txtPrice;
  // A pack has none.
  Ref<ui::Label> txtNumber;
  Ref<VideoAndTicket> videoAndTicket;

 private:
  void UpdateUI_Button();
  void UpdateUI_Sale();
  void Grant() { onClick(*this); }

  DB_Shop_Model row;
  DB_IAP_Model price;
  Action<ItemShop&> onClick;
  bool isPack = false;
};

}  // namespace Ostrel
