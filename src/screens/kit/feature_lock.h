#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "data/data_manager.h"
#include "data/events.h"

namespace Ostrel {

// Keeps a tab of the lobby locked, and its button dead, until its feature has been switched on.
class FeatureLock : public Component {
 public:
  void OnActivated() override;
  void OnDeactivated() override;

  std::vector<Ref<Object>> objLocks;
  std::vector<Ref<Object>> objUnlockeds;
  Ref<ui::Button> btn;

 private:
  virtual Signal<>& Channel() const = 0;
  virtual bool IsUnlocked() const = 0;
  void Apply();
};

// Follows the `active` flag of one record, which announces it on `Event`.
template <auto record, class Event>
class RecordLock final : public FeatureLock {
  Signal<>& Channel() const override { return Framework::Server::Get<Event>(); }
  bool IsUnlocked() const override { return (Progress().*record).active; }
};

using LockShop = RecordLock<&GameData::GameShopPrefs, OnShopChanged>;
using LockDailyQuest = RecordLock<&GameData::GameQuestPrefs, OnQuestChanged>;
using LockStorage = RecordLock<&GameData::GameCarPrefs, OnStorageChanged>;
using LockChallenge = RecordLock<&GameData::GameChallengePrefs, OnChallengeChanged>;

}  // namespace Ostrel
