/*
 * Runs the login calendar: it fills a cell for each saved day and lets the day's reward be taken
 * once, plain or doubled. `Init` remembers the day that can be claimed, and the double button
 * works on that one. Both ways of taking it meet in `Claim`, which marks the day before it opens
 * the reward screen and gives that screen `ButtonClose` as its callback.
 */
#include "screens/missions/popup_daily_reward.h"

#include "data/data_connector.h"
#include "data/data_manager.h"
#include "screens/kit/cells.h"
#include "screens/rewards/popup_reward.h"

namespace Ostrel {
namespace {

std::vector<DailyRewardPrefs>& Days() {
  return Progress().GameDailyRewardPrefs.lstDailyRewardPrefs;
}

}  // namespace

void ItemDailyReward::Init(int index, Action<ItemDailyReward&> onClaim) {
  day = index;
  onClick = std::move(onClaim);
  ShowRewards(lstItemReward_DailyReward, Rewards());
  objHighlight->SetActive(Record().CanClaim());
  objClaimed->SetActive(Record().Claimed());
  btnClaim->SetEnabled(Record().CanClaim());
}

// `day` selects both the saved record here and the table row in `Rewards`; `at` throws if it is
// past the end.
DailyRewardPrefs& ItemDailyReward::Record() const { return Days().at(day); }

const std::vector<RewardInfo>& ItemDailyReward::Rewards() const {
  return Tables().DB_DailyReward.GetModel(day).GetRewards();
}

bool ItemDailyReward::CanX2Reward() const {
  // A single reward of another kind rules out doubling the whole day, while an empty list passes.
  return std::ranges::all_of(Rewards(), [](const RewardInfo& reward) {
    const ItemType kind = reward.rewardType;
    return kind == ItemType::Coin || kind == ItemType::Nitro || kind == ItemType::Shield;
  });
}

void PopupDailyReward::Show(Action<> onClose) {
  Open([&](PopupDailyReward& popup) { popup.onClose = std::move(onClose); });
}

void PopupDailyReward::Init() {
  BasePopup::Init();
  curItemDailyReward = nullptr;
  FillCells(lstItemDailyReward, std::ssize(Days()), [this](ItemDailyReward& day, int index) {
    day.Init(index, {*this, &PopupDailyReward::OnClick});
    if (day.Record().CanClaim()) curItemDailyReward = day;
  });
  // With no day to claim the button is hidden, so `ClaimDouble` is not reached with an empty
  // `curItemDailyReward`.
  objX2Reward->SetActive(curItemDailyReward && curItemDailyReward->CanX2Reward());
}

void PopupDailyReward::ButtonX2Reward() {
  videoAndTicket->Pay({*this, &PopupDailyReward::ClaimDouble});
}

void PopupDailyReward::Claim(ItemDailyReward& day, float multiply) {
  // A video can end after the day was taken by its own button.
  if (!day.Record().CanClaim()) return;
  day.Record().Claim();
  PopupReward::Show(day.Rewards(), multiply, {*this, &PopupDailyReward::ButtonClose});
}

void PopupDailyReward::ButtonClose() {
  Dismiss();
  onClose();
}

}  // namespace Ostrel
