#include "screens/offers/no_ads_button.h"

#include "data/data_manager.h"
#include "services/ui_manager.h"
#include "screens/hud/popup_game_play.h"
#include "screens/kit/kit.h"
#include "screens/lobby/popup_menu_select.h"
#include "screens/offers/pack_offers.h"

namespace Ostrel {
namespace {

using Framework::BasePopup;
using Framework::OnCheckShowButtonNoAds;
using Framework::PopupManager;
using Framework::Server;

constexpr float kMargin = 14;

BasePopup* TopScreen() {
  return PopupManager::Instance ? PopupManager::Instance->GetLastPopup() : nullptr;
}

bool AllowsButton(const BasePopup& screen) {
  const Object& object = screen.GetObject();
  // A toast stays on top of the HUD for the rest of the race, so the HUD need only be open.
  return !PopupGamePlay::Instance && !object.Get<PopupMenuSelect>() && !object.Get<PopupNoAds>();
}

bool IsDialogOpen() {
  return std::ranges::any_of(PopupManager::Instance->GetObject().Children(),
                             [](const Object& child) {
                               const BasePopup* screen = child.Get<BasePopup>();
                               return screen && screen->isScaleBG && child.IsActiveSelf();
                             });
}

}  // namespace

void NoAdsButton::ButtonClick() { UIManager::Instance().OnNoAds(IAPStatusShow::click, {}); }

void NoAdsButton::OnActivated() {
  Server::Get<OnCheckShowButtonNoAds>().AddListener({*this, &NoAdsButton::Check});
  Check();
}

void NoAdsButton::OnDeactivated() {
  Server::Get<OnCheckShowButtonNoAds>().RemoveListener({*this, &NoAdsButton::Check});
}

// A screen's very first opening is not announced, and would leave the button over the first race.
void NoAdsButton::OnLateFrame() {
  if (TopScreen() != checkedTop.Get()) Check();
}

void NoAdsButton::Check() {
  checkedTop = TopScreen();
  const bool shown =
      checkedTop && !Progress().GameNoAdsPrefs.isRemoveBanner && AllowsButton(*checkedTop);
  objButton->SetActive(shown);
  // It keeps clear of a dialog's close button, and otherwise of the lobby's header.
  if (shown) ui::Builder(*objButton).Top(IsDialogOpen() ? kMargin : kHeaderHeight + kMargin);
}

void BuildNoAdsButton(ui::Builder canvas) {
  World::Build([&] {
    const auto root = canvas.Layer("NoAdsButton");
    auto& noAds = root.Add<NoAdsButton>();
    BareButton(root, "ButtonClick", {noAds, &NoAdsButton::ButtonClick})
        .Sprite("offers/icon_no_ads")
        .Size(104)
        .BlocksTouch(8)
        .Right(kMargin)
        .Into(noAds.objButton);
  });
}

}  // namespace Ostrel
