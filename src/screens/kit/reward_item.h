#pragma once

#include <vector>

#include "engine/ui/builder.h"
#include "framework/widgets/base_item.h"
#include "data/reward_info.h"

namespace Ostrel {

// Shows one reward that is on offer: its icon and "X3", or a car's picture and its name.
class RewardItem : public Framework::BaseItem {
 public:
  void Init(const RewardInfo& reward);

  Ref<ui::Image> imgIcon;
  Ref<ui::Label> txtNumber;
};

using ItemRewardNoAds = RewardItem;
using ItemRewardQuestBox = RewardItem;
using ItemReward_DailyReward = RewardItem;

// One reward to a cell; the cells left over are hidden.
void ShowRewards(const std::vector<Ref<RewardItem>>& cells, const std::vector<RewardInfo>& rewards);

// A row of `count` reward cards, each `size` square, which are added to `cells`.
ui::Builder RewardRow(ui::Builder parent, int count, float size,
                      std::vector<Ref<RewardItem>>& cells);

}  // namespace Ostrel
