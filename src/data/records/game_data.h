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

  // The order of the saved text and of the load steps. Those need the day counted first, the level
  // mended before the rating prompt reads it, and the garage grown before prizes are queued from
  // it. `visit` is given each record's name and the record itself.
  template <class Visit>
  static void ForEachRecord(GameData& data, Visit visit) {
    visit("DayPrefs", data.DayPrefs);
    visit("PlayerInfoPrefs", data.PlayerInfoPrefs);
    visit("GameInfoPrefs", data.GameInfoPrefs);
    visit("GamePackagePrefs", data.GamePackagePrefs);
    visit("GameCarPrefs", data.GameCarPrefs);
    visit("GameCurrencyPrefs", data.GameCurrencyPrefs);
    visit("GameShopPrefs", data.GameShopPrefs);
    visit("GameQuestPrefs", data.GameQuestPrefs);
    visit("GameSettingPrefs", data.GameSettingPrefs);
    visit("GameNoAdsPrefs", data.GameNoAdsPrefs);
    visit("GameRewardPrefs", data.GameRewardPrefs);
    visit("GameDailyRewardPrefs", data.GameDailyRewardPrefs);
    visit("Game7DayMissionPrefs", data.Game7DayMissionPrefs);
    visit("RemotePrefs", data.RemotePrefs);
    visit("TutorialPrefs", data.TutorialPrefs);
    visit("GameChallengePrefs", data.GameChallengePrefs);
  }
};

}  // namespace Ostrel
