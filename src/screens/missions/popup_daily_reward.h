#pragma once

#include "framework/popups/popup.h"
#include "data/records/reward_prefs.h"
#include "screens/kit/reward_item.h"
#include "screens/kit/video_and_ticket.h"

namespace Ostrel {

// One day of the login calendar.
class ItemDailyReward : public Component {
 public:
  // `index` counts from 0.
  void Init(int index, Action<ItemDailyReward&> onClaim);
  void ButtonClick() { onClick(*this); }

  DailyRewardPrefs& Record() const;
  const std::vector<RewardInfo>& Rewards() const;
  // Only coins, nitro and shields can be doubled.
  bool CanX2Reward() const;

  std::vector<Ref<ItemReward_DailyReward>> lstItemReward_DailyReward;
  Ref<Object> objHighlight;
  Ref<Object> objClaimed;
  Ref<ui::Button> btnClaim;

 private:
  int day = 0;
  Action<ItemDailyReward&> onClick;
};

// The login calendar. It closes once today's reward has been taken.
class PopupDailyReward : public Framework::Popup<PopupDailyReward> {
 public:
  static void Show(Action<> onClose);

  void Init() override;
  void ButtonX2Reward();
  void ButtonClose();

  std::vector<Ref<ItemDailyReward>> lstItemDailyReward;
  Ref<Object> objX2Reward;
  Ref<VideoAndTicket> videoAndTicket;

 private:
  void OnClick(ItemDailyReward& day) { Claim(day, 1); }
  void ClaimDouble() { Claim(*curItemDailyReward, 2); }
  void Claim(ItemDailyReward& day, float multiply);

  Ref<ItemDailyReward> curItemDailyReward;
  Action<> onClose;
};

}  // namespace Ostrel
