/*
 * Builds the popup shown when coins are short: a picture, a line of advice and one main button,
 * bound to PopupNotEnoughMoney::ButtonGoToShop.
 */
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"
#include "screens/shop/popup_not_enough_money.h"

namespace Ostrel {
namespace {

void BuildNotEnoughMoney(ui::Builder root, PopupNotEnoughMoney& popup) {
  const auto card = Dialog(root, popup, "NOT ENOUGH COINS").Height(860);
  Rays(card, 560, Palette::kAmber.WithAlpha(0.5f)).Top(20);
  Picture(card, "Coins", "goods/coins_3").Size(400, 325).Top(130);
  // The picture ends at 130 + 325 = 455, so the text starts 45 below it.
  Paragraph(card, "Win more races, or top up your coins in the shop.").StretchX(170).Top(500);
  PrimaryButton(card, "ButtonGoToShop", "GO TO SHOP", {popup, &PopupNotEnoughMoney::ButtonGoToShop})
      .Width(520)
      .Bottom(70);
}

}  // namespace

void RegisterNotEnoughMoneyTemplate() { RegisterScreen(BuildNotEnoughMoney); }

}  // namespace Ostrel
