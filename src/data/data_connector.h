#pragma once

#include "framework/events/singleton.h"
#include "data/tables/table_set.h"

namespace Ostrel {

// Holds the design tables for the whole run. They are loaded as it is created.
class DataConnector : public Framework::SingletonDontDestroy<DataConnector>, public TableSet {
 public:
  // The experience that the day's claimed quests must reach to open the quest box.
  int GetMaxExpQuestBox() const { return 100; }
  const std::vector<RewardInfo>& GetFreeCoinInUpgrade() const { return lstFreeCoinInUpgrade; }
  int NumberNitro_Free() const { return 2; }
  int NumberNitro_Video() const { return 2; }
  int NumberShield_Free() const { return 2; }
  int NumberShield_Video() const { return 2; }

  void OnCreate() override;

  int maxCountRewardProgress = 100;
  std::vector<RewardInfo> lstFreeCoinInUpgrade = {{ItemType::Coin, 200}};
};

// `Tables().DB_Car.GetModel(id)`.
inline const DataConnector& Tables() { return DataConnector::Instance(); }

}  // namespace Ostrel
