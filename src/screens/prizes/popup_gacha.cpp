/*
 * Runs the chest game: Init shuffles the prize rows over the chests, and a chest that opens calls
 * back OnClick, which gives its prize and shows it through ShowReward. Show stores the prize and
 * the callback in the popup for Init and the later clicks to use.
 */
#include "screens/prizes/popup_gacha.h"

#include <fmt/core.h>

#include "framework/utilities/helper.h"
#include "data/data_connector.h"
#include "data/keys.h"
#include "data/records/car_prefs.h"
#include "services/manager.h"
#include "screens/kit/cells.h"

namespace Ostrel {

void PopupGacha::Show(CarMaterialPrefs* grandPrize, Action<> onClose) {
  Open([&](PopupGacha& popup) {
    popup.grandPrize = grandPrize;
    popup.onClose = std::move(onClose);
  });
}

void PopupGacha::Init() {
  BasePopup::Init();
  objReward->SetActive(false);
  imgGrandPrizeReward->SetSprite(grandPrize ? grandPrize->Row().sprIcon : sprCoin);
  prizeTag->Show(grandPrize);

  auto rows = Tables().DB_Gacha.GetDB();
  Framework::Helper::Shuffle(rows);
  FillCells(lstItemChestGacha, std::ssize(rows), [&](ItemChestGacha& chest, int i) {
    chest.Init(rows[i].row, {*this, &PopupGacha::OnClick});
  });
}

void PopupGacha::OnClick(ItemChestGacha& chest, bool /*free*/) {
  // The chest is already marked open, so this shows it open and turns the badges of the closed
  // ones from free to paid.
  for (const Ref<ItemChestGacha>& each : lstItemChestGacha) each->UpdateUI(false);
  // Without a grand prize the special row falls through and pays its own reward.
  if (chest.Row().isSpecial && grandPrize) {
    grandPrize->Claim();
    return ShowReward(grandPrize->Row().sprIcon, 1);
  }
  const RewardInfo reward = chest.Row().GetReward();
  ShowReward(sprCoin, reward.number);
  Manager& manager = Manager::Instance();
  manager.CollectReward(reward, imgReward->GetObject(),
                        manager.GetToPosCurrencyBase(reward.rewardType));
}

void PopupGacha::ShowReward(std::string_view sprite, int number) {
  objReward->SetActive(true);
  imgReward->SetSprite(sprite);
  txtRewardNumber->SetText(fmt::format(StringKeys::x, number));
  for (const Ref<TweenAnimation>& animation : tweenAnimations) animation->Restart();
}

void PopupGacha::ButtonClose() {
  Dismiss();
  onClose();
}

}  // namespace Ostrel
