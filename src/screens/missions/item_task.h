#pragma once

#include "engine/ui/builder.h"
#include "framework/widgets/base_item.h"
#include "data/reward_info.h"

namespace Ostrel {

// What a row shows of a daily quest or of one day of a mission.
struct Task {
  std::string name;
  // In icons/.
  std::string_view icon;
  int count = 0;
  int target = 1;
  int exp = 0;
  RewardInfo reward;
  ItemState state = ItemState::LOCKED;
};

// A row of the quest list or of the mission list.
class ItemTask : public Framework::BaseItem {
 public:
  // `onClaim` is called for a tap while the task can be claimed.
  void Init(Task shown, Action<> onClaim);
  void ButtonClick();
  // Flies the reward from the row to its counter, which credits it.
  void CollectReward() const;

  Ref<ui::Image> imgIcon, imgReward;
  Ref<ui::Label> txtName, txtTimes, txtRewardNumber, txtExp;
  Ref<ui::Slider> sldProgress;
  Ref<Object> objBGLock, objBGClaimed, objLock, objCanClaim;
  Ref<Object> coinFrom;

 private:
  void UpdateUI();

  Task task;
  Action<> onClick;
};

using ItemQuest = ItemTask;
using Item7DayMission = ItemTask;

std::string_view IconOf(QuestType type);
std::string_view IconOf(MissionType type);

// A scroll view of `count` hidden rows, each `width` wide, which are added to `rows`.
ui::Builder TaskList(ui::Builder parent, int count, float width, std::vector<Ref<ItemTask>>& rows);

}  // namespace Ostrel
