#pragma once

#include "framework/popups/popup.h"
#include "screens/kit/time_remain.h"
#include "screens/missions/box_detail.h"
#include "screens/missions/event_items.h"
#include "screens/missions/item_task.h"

namespace Ostrel {

// The seven-day event: each day's missions, and the boxes that their points open.
class Popup7DayMission : public Framework::Popup<Popup7DayMission> {
 public:
  static void Show(Action<> onClose);
  // The bar counts in boxes: box n sits at n, and the points fill evenly from one to the next.
  static float GetProgressValue(int exp, const DB_7DayMission_Box& boxes);

  void Init() override;
  void ButtonClickQuestBoxInfo();
  void ButtonClose();

  Ref<ui::Label> txtCurExp;
  Ref<ui::Slider> sldRewardProgress;
  Ref<Time7DayMissionRemain> time7DayMissionRemain;
  Ref<ui::ScrollView> content;
  std::vector<Ref<ItemDay>> lstItemDay;
  std::vector<Ref<Item7DayMission>> lstItem7DayMission;
  std::vector<Ref<ItemBoxProgress>> lstItemBoxProgress;
  Ref<BoxDetail> objBoxDetail;

 private:
  void OnDayClick(ItemDay& tab);
  void UpdateUI();
  void UpdateUI_Mission(Item7DayMission& row, DayMissionPrefs& mission);
  void UpdateUI_Progress();
  void OnClaimReward(Item7DayMission& row, DayMissionPrefs& mission);
  void OnClickRewardProgress(ItemBoxProgress& box);

  Ref<ItemDay> curItemDay;
  Action<> onClose;
};

}  // namespace Ostrel
