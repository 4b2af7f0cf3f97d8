#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/popups/popup.h"
#include "screens/shop/item_shop.h"

namespace Ostrel {

// The Shop tab: six sections, one for each group of the shop table.
class PopupShop : public Framework::Popup<PopupShop> {
 public:
  using Cells = std::vector<Ref<ItemShop>>;

  // Scrolls to the section of `shopState` as it opens.
  static void Show(ShopState shopState, Action<> onClose);

  void Init() override;
  void ButtonClose();

  Ref<ui::ScrollView> scrollRect;
  Cells lstItemPack, lstItemNitro, lstItemShield, lstItemTicket, lstItemCoin, lstItemFree;
  // The middles of the sections: children of the scrolled content.
  Ref<Object> shieldPoint, nitroPoint, ticketPoint, coinPoint, freePoint;
  Ref<Object> objButtonFreeCoin;

 private:
  void UpdateUI();
  void UpdateUI_SoldOut();
  void OnOfferTaken(PackageType /*type*/) { UpdateUI_SoldOut(); }
  void UpdateUIScroll();
  Ref<Object> ScrollTarget() const;
  void OnScrolled();
  void PointAtFreeCoins();

  void OnClickItem(ItemShop& cell);
  void OnClickItem_Pack(ItemShop& cell);
  void OnClickItem_Free(ItemShop& cell);

  ShopState shopState = ShopState::None;
  Action<> onClose;
  Tween tweenScroll;
  Tween tweenDelay;
};

}  // namespace Ostrel
