/*
 * Shows today's quests from saved data kept outside the popup, so its members are widgets and the
 * caller's `onClose`. `UpdateUI` paints everything on opening, and a claim repaints just the parts
 * it touches.
 */
#pragma once

#include "framework/popups/popup.h"
#include "screens/kit/time_remain.h"
#include "screens/missions/box_detail.h"
#include "screens/missions/item_task.h"

namespace Ostrel {

// The Quest tab: today's quests, and the box that their experience opens.
class PopupDailyQuest : public Framework::Popup<PopupDailyQuest> {
 public:
  static void Show(Action<> onClose);

  void Init() override;
  void ButtonClickQuestBoxInfo() { objBoxDetail->Toggle(); }
  void ButtonClaimQuestBox();
  void ButtonClose();

  // A row's position in this list is the index that `UpdateUI_Quest` and `OnClaimReward` take.
  std::vector<Ref<ItemQuest>> lstItemQuest;
  Ref<ui::ScrollView> content;
  Ref<TimeQuestRemain> timeQuestRemain;
  Ref<ui::Slider> sldBoxProgress;
  Ref<ui::Label> txtProgress;
  Ref<Object> objButtonClaimBox;
  Ref<Object> objBoxClaimed;
  Ref<BoxDetail> objBoxDetail;

 private:
  void CalculateTimeQuest();
  void UpdateUI();
  void UpdateUI_Quest(int index);
  void UpdateUI_QuestProgress();
  void OnClaimReward(int index);

  Action<> onClose;
};

}  // namespace Ostrel
