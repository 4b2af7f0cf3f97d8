/*
 * Runs the daily quests' popup: it fills a row for each quest, keeps the countdown and handles the
 * claims of the quests and of their box. One index ties together the saved quest, its row in
 * `DB_Quest` and its widget, so all three must keep the same order. A claim changes the saved data
 * first and then repaints from it.
 */
#include "screens/missions/popup_daily_quest.h"

#include <fmt/core.h>

#include "framework/utilities/helper.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/keys.h"
#include "screens/kit/cells.h"
#include "screens/rewards/popup_reward.h"

namespace Ostrel {
namespace {

GameQuestPrefs& Quests() { return Progress().GameQuestPrefs; }

}  // namespace

void PopupDailyQuest::Show(Action<> onClose) {
  // The callback captures the parameter by reference, so `Open` has to run it before `Show`
  // returns.
  Open([&](PopupDailyQuest& popup) { popup.onClose = std::move(onClose); });
}

void PopupDailyQuest::Init() {
  BasePopup::Init();
  content->SetOffset(0);
  objBoxDetail->Close();
  CalculateTimeQuest();
  UpdateUI();
}

// At midnight only the countdown starts again: the quests change day at the next launch.
void PopupDailyQuest::CalculateTimeQuest() {
  const int seconds = Framework::Helper::GetTheRestOfTheDay(DataManager::Instance().GetTimeNow());
  // The countdown calls this method again when it runs out, which sets it up for the next day. At
  // 22:00 it starts from 7200 seconds.
  timeQuestRemain->Run(seconds, {*this, &PopupDailyQuest::CalculateTimeQuest});
}

void PopupDailyQuest::UpdateUI() {
  FillCells(lstItemQuest, std::ssize(Quests().lstQuest),
            [this](ItemQuest&, int index) { UpdateUI_Quest(index); });
  UpdateUI_QuestProgress();
  ShowRewards(objBoxDetail->itemRewards, Quests().lstQuestBox);
}

void PopupDailyQuest::UpdateUI_Quest(int index) {
  const QuestPrefs& quest = Quests().lstQuest.at(index);
  const DB_Quest_Model& row = Tables().DB_Quest.GetModel(index);
  lstItemQuest[index]->Init({.name = row.name,
                             .icon = IconOf(row.quest_type),
                             .count = quest.count,
                             .target = row.max_count,
                             .exp = row.exp,
                             .reward = row.GetReward(),
                             .state = quest.itemState},
                            {*this, [this, index] { OnClaimReward(index); }});
}

void PopupDailyQuest::UpdateUI_QuestProgress() {
  const int max = Tables().GetMaxExpQuestBox();
  // With a maximum of 100, 130 points show as 100 and a full bar.
  const int exp = std::min(Quests().GetCurrentExp(), max);
  sldBoxProgress->SetRange(0, static_cast<float>(max));
  sldBoxProgress->SetValue(static_cast<float>(exp));
  txtProgress->SetText(fmt::format(StringKeys::splash, exp, max));
  objButtonClaimBox->SetActive(Quests().CanClaimQuestBox());
  objBoxClaimed->SetActive(Quests().claimQuestBox);
}

void PopupDailyQuest::OnClaimReward(int index) {
  Quests().lstQuest.at(index).Claim();
  // The row holds its own copy of the quest's state, so it has to be filled again after the claim
  // to stop taking taps.
  UpdateUI_Quest(index);
  lstItemQuest[index]->CollectReward();
  UpdateUI_QuestProgress();
}

void PopupDailyQuest::ButtonClaimQuestBox() {
  // `CanClaimQuestBox` is not tested here: it is the condition for showing the claim button.
  Quests().SetClaimQuestBox();
  PopupReward::Show(Quests().lstQuestBox, 1, {});
  UpdateUI_QuestProgress();
}

void PopupDailyQuest::ButtonClose() {
  Dismiss();
  onClose();
}

}  // namespace Ostrel
