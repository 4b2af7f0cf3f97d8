/*
 * Keeps one callback for each button, and dismisses the popup before running the callback of the
 * one tapped.
 */
#include "screens/shop/popup_not_enough_money.h"

namespace Ostrel {

void PopupNotEnoughMoney::Show(Action<> onClose, Action<> onGoToShop) {
  Open([&](PopupNotEnoughMoney& popup) {
    popup.onClose = std::move(onClose);
    popup.onGoToShop = std::move(onGoToShop);
  });
}

void PopupNotEnoughMoney::ButtonClose() {
  Dismiss();
  onClose();
}

void PopupNotEnoughMoney::ButtonGoToShop() {
  Dismiss();
  onGoToShop();
}

}  // namespace Ostrel
