/*
 * Offers nitro or shields, as a free gift or as a choice between a video and a purchase. Show
 * stores the two flags that decide everything after it: which parts are visible, which amounts are
 * shown and which pack is granted. The three ways to take a pack all end in OfferPopup::Take,
 * which grants one pack for each opening and closes the screen after its rewards.
 */
#include "screens/offers/popup_free_booster_pack.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/keys.h"

namespace Ostrel {
namespace {

constexpr float kSecondsBeforeContinue = 2;

std::string AmountOf(PackageType pack) {
  return fmt::format(StringKeys::plus, OfferPack::Row(pack).GetReward().number);
}

}  // namespace

// Hides the base class's Show in order to take the two flags as well; UpdateUI reads them when the
// screen is filled.
void PopupFreeBoosterPack::Show(IAPStatusShow status, bool isFree, bool isNitro, Action<> onClose) {
  Open([&](PopupFreeBoosterPack& popup) {
    popup.Store(status, std::move(onClose));
    popup.isFree = isFree;
    popup.isNitro = isNitro;
  });
}

PackageType PopupFreeBoosterPack::SmallPack() const {
  return isNitro ? PackageType::BoosterNitro_1 : PackageType::BoosterShield_1;
}

PackageType PopupFreeBoosterPack::LargePack() const {
  return isNitro ? PackageType::BoosterNitro_2 : PackageType::BoosterShield_2;
}

void PopupFreeBoosterPack::UpdateUI() {
  UpdateUI_Booster();
  for (const auto& part : {objFree, objButtonFree}) part->SetActive(isFree);
  for (const auto& part : {objVideo, objButtonVideo, objBuy, objButtonBuy})
    part->SetActive(!isFree);
  objButtonTapContinue->SetActive(false);
  // A delayed call left from an earlier opening would otherwise bring up the continue button too
  // soon, or on a gift.
  tweenContinue.Kill();
  // A gift ends here: it has no price to show, and its continue button stays hidden.
  if (isFree) return txtNumber_Free->SetText(AmountOf(SmallPack()));

  txtNumber_Video->SetText(AmountOf(SmallPack()));
  txtNumber_Buy->SetText(AmountOf(LargePack()));
  txtPrice_Buy->SetText(OfferPack::Price(LargePack()).priceUI);
  tweenContinue = Tweens::DelayedCall(*this, kSecondsBeforeContinue,
                                      [this] { objButtonTapContinue->SetActive(true); });
}

void PopupFreeBoosterPack::UpdateUI_Booster() {
  for (const auto& part : {objNitroAnim, objNitroIcon}) part->SetActive(isNitro);
  for (const auto& part : {objShieldAnim, objShieldIcon}) part->SetActive(!isNitro);
  const auto& item = Tables().DB_Item.GetModel(isNitro ? ItemType::Nitro : ItemType::Shield);
  for (const Ref<ui::Image>& icon : imgIconBoosters) icon->SetSprite(item.sprIcon);
}

// The claim is recorded for the booster on show before its reward screen opens, so nitro and
// shields are each claimed on their own.
void PopupFreeBoosterPack::ButtonFree() {
  objButtonFree->SetActive(false);
  GameInfoPrefs& info = Progress().GameInfoPrefs;
  isNitro ? info.SetClaimFreeNitro() : info.SetClaimFreeShield();
  Take(SmallPack());
}

// Nothing is granted yet; TakeForVideo runs as the callback of the payment.
void PopupFreeBoosterPack::ButtonVideo() {
  videoAndTicket->Pay({*this, &PopupFreeBoosterPack::TakeForVideo});
}

void PopupFreeBoosterPack::TakeForVideo() {
  // The other offer goes entirely, but of the chosen one only the button, so its amount stays in
  // view. ButtonBuy does the same the other way round.
  objBuy->SetActive(false);
  objButtonVideo->SetActive(false);
  Take(SmallPack());
}

void PopupFreeBoosterPack::ButtonBuy() {
  objVideo->SetActive(false);
  objButtonBuy->SetActive(false);
  Take(LargePack());
}

}  // namespace Ostrel
