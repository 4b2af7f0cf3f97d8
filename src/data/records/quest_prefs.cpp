/*
 * Counts actions towards the daily quests and turns claimed quests into experience for the quest
 * box. SetQuest finds the quest by type, SetCount opens it at its target, and GetCurrentExp adds
 * up the claimed ones afresh each time, so no total is stored. OnLoad starts everything over when
 * DayPrefs, loaded earlier, has flagged a new day.
 */
#include "data/records/quest_prefs.h"

#include "engine/core/math.h"
#include "framework/storage/archive.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/enum_names.h"
#include "data/events.h"

namespace Ostrel {

using Framework::Archive;

void QuestPrefs::SetCount() {
  count = AddSaturated(count, 1);
  // A claimed quest goes on counting but stays claimed. With a target of 3, the first two actions
  // end here and the third opens the quest.
  if (Claimed() || count < Tables().DB_Quest.GetModel(id).max_count) return;
  itemState = ItemState::CAN_CLAIM;
  RaiseDot(DotKeys::Quest);
}

void QuestPrefs::Claim() {
  itemState = ItemState::CLAIMED;
  RaiseDot(DotKeys::Quest);
}

void QuestPrefs::Reset() {
  count = 0;
  itemState = ItemState::LOCKED;
}

void QuestPrefs::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("count", count);
  archive.Member("itemState", itemState);
  archive.Member("questType", questType);
}

void GameQuestPrefs::Activate() {
  if (active) return;
  active = true;
  Framework::Server::Get<OnQuestChanged>().Dispatch();
}

void GameQuestPrefs::SetQuest(QuestType questType) {
  const auto quest = std::ranges::find(lstQuest, questType, &QuestPrefs::questType);
  // Only the first quest of the type counts the action.
  if (quest != lstQuest.end()) quest->SetCount();
}

int GameQuestPrefs::GetCurrentExp() const {
  int exp = 0;
  for (const QuestPrefs& quest : lstQuest) {
    // Finished quests add nothing until they are claimed, so the box can open only after claiming.
    if (quest.Claimed()) exp = AddSaturated(exp, Tables().DB_Quest.GetModel(quest.id).exp);
  }
  return exp;
}

bool GameQuestPrefs::CanClaimQuestBox() const {
  return !claimQuestBox && GetCurrentExp() >= Tables().GetMaxExpQuestBox();
}

void GameQuestPrefs::SetClaimQuestBox() {
  claimQuestBox = true;
  RaiseDot(DotKeys::Quest);
}

bool GameQuestPrefs::CanClaim() const {
  return std::ranges::any_of(lstQuest, &QuestPrefs::CanClaim) || CanClaimQuestBox();
}

void GameQuestPrefs::OnLoad() {
  const DB_Quest& table = Tables().DB_Quest;
  for (int id = static_cast<int>(lstQuest.size()); id < table.Count(); ++id) {
    lstQuest.push_back({.id = id, .questType = table.GetModel(id).quest_type});
  }
  if (DataManager::Instance().isNextDay) {
    for (QuestPrefs& quest : lstQuest) quest.Reset();
    claimQuestBox = false;
    // Emptied so that the line below draws new box rewards from the table. On the same day the
    // saved ones are kept.
    lstQuestBox.clear();
  }
  if (lstQuestBox.empty()) lstQuestBox = table.GetRewardInfoQuestBox();
}

void GameQuestPrefs::Serialize(Archive& archive) {
  archive.Member("lstQuest", lstQuest);
  archive.Member("claimQuestBox", claimQuestBox);
  archive.Member("lstQuestBox", lstQuestBox);
  archive.Member("active", active);
}

}  // namespace Ostrel
