#pragma once

#include <vector>

#include "framework/storage/base_prefs.h"
#include "data/reward_info.h"

namespace Ostrel {

struct QuestPrefs {
  int id = 0;
  int count = 0;
  ItemState itemState = ItemState::LOCKED;
  QuestType questType = QuestType::Top1InARace;

  // Counts one action.
  void SetCount();
  void Claim();
  bool CanClaim() const { return itemState == ItemState::CAN_CLAIM; }
  bool Claimed() const { return itemState == ItemState::CLAIMED; }
  void Reset();

  void Serialize(Framework::Archive& archive);
};

// The daily quests and the box that they fill. Both start afresh on every new day.
struct GameQuestPrefs : Framework::BasePrefs {
  std::vector<QuestPrefs> lstQuest;
  bool claimQuestBox = false;
  std::vector<RewardInfo> lstQuestBox;
  bool active = false;

  void Activate();
  // Counts one action of the player's.
  void SetQuest(QuestType questType);
  // The experience of the quests claimed today.
  int GetCurrentExp() const;
  bool CanClaimQuestBox() const;
  void SetClaimQuestBox();
  // Whether a quest or the box is waiting.
  bool CanClaim() const;

  void OnLoad() override;
  void Serialize(Framework::Archive& archive) override;
};

}  // namespace Ostrel
