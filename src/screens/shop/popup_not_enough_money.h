#pragma once

#include "framework/popups/popup.h"

namespace Ostrel {

// Offers the shop when the coins are short.
class PopupNotEnoughMoney : public Framework::Popup<PopupNotEnoughMoney> {
 public:
  static void Show(Action<> onClose, Action<> onGoToShop);

  void ButtonClose();
  void ButtonGoToShop();

 private:
  Action<> onClose;
  Action<> onGoToShop;
};

}  // namespace Ostrel
