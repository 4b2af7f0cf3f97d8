#include "screens/offers/no_ads_button.h"

#include "data/data_manager.h"
#include "services/ui_manager.h"
#include "screens/hud/popup_game_play.h"
#include "screens/kit/kit.h"
#include "screens/lobby/popup_menu_select.h"
#include "screens/offers/pack_offers.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/overlays/popup_fade.h"
#include "screens/overlays/popup_notification.h"
#include "screens/rewards/popup_collect_item.h"
#include "screens/rewards/popup_reward.h"

namespace Ostrel {
namespace {

using Framework::BasePopup;
using Framework::OnCheckShowButtonNoAds;
using Framework::PopupManager;
using Framework::Server;

constexpr float kMargin = 14;

// These pass over whatever screen is up, and some stay on top, empty, once they are done.
bool ComesAndGoes(const Object& overlay) {
  return overlay.Get<PopupNotification>() || overlay.Get<PopupCollectItem>() ||
         overlay.Get<PopupBlockOperation>() || overlay.Get<PopupFade>();
}

BasePopup* TopScreen() {
  if (!PopupManager::Instance) return nullptr;
  const Object& stack = PopupManager::Instance->GetObject();
  for (int i = stack.ChildCount() - 1; i >= 0; --i) {
    if (!ComesAndGoes(stack.Child(i))) return stack.Child(i).Get<BasePopup>();
  }
  return nullptr;
}

bool AllowsButton(const BasePopup& top) {
  // These count even under a toast, which stays on top once it has been shown. A second offer taken
  // over the reward screen would cost the first its closing.
  if (PopupGamePlay::Instance || PopupNoAds::Instance || PopupReward::Instance) return false;
  return !top.GetObject().Get<PopupMenuSelect>() && !top.GetObject().Get<PopupNoAds>();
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

// The event comes before a screen is open, and not at all when it is first created.
void NoAdsButton::OnLateFrame() { Check(); }

void NoAdsButton::Check() {
  const BasePopup* top = TopScreen();
  const bool shown = top && !Progress().GameNoAdsPrefs.isRemoveBanner && AllowsButton(*top);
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
