#pragma once

#include "data/records/game_car_prefs.h"
#include "data/records/mission_prefs.h"
#include "data/records/player_prefs.h"
#include "data/records/quest_prefs.h"
#include "data/records/remote_prefs.h"
#include "data/records/reward_prefs.h"
#include "data/records/shop_prefs.h"

namespace Ostrel {

// The whole saved progress: sixteen records, each in a field named after its class.
struct GameData {
  Ostrel::DayPrefs DayPrefs;
  Ostrel::PlayerInfoPrefs PlayerInfoPrefs;
  Ostrel::GameInfoPrefs GameInfoPrefs;
  Ostrel::GamePackagePrefs GamePackagePrefs;
  Ostrel::GameCarPrefs GameCarPrefs;
  Ostrel::GameCurrencyPrefs GameCurrencyPrefs;
  Ostrel::GameShopPrefs GameShopPrefs;
  Ostrel::GameQuestPrefs GameQuestPrefs;
  Ostrel::GameSettingPrefs GameSettingPrefs;
  Ostrel::GameNoAdsPrefs GameNoAdsPrefs;
  Ostrel::GameRewardPrefs GameRewardPrefs;
  Ostrel::GameDailyRewardPrefs GameDailyRewardPrefs;
  Ostrel::Game7DayMissionPrefs Game7DayMissionPrefs;
  Ostrel::RemotePrefs RemotePrefs;
  Ostrel::TutorialPrefs TutorialPrefs;
  Ostrel::GameChallengePrefs GameChallengePrefs;

  void OnLoad();
  void OnSave();
  void Serialize(Framework::Archive& archive);
};

}  // namespace Ostrel
