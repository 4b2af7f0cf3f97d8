#include "data/records/game_data.h"

#include "framework/storage/archive.h"

namespace Ostrel {
namespace {

// The order of the saved text and of the load steps. Those need the day counted first, the level
// mended before the rating prompt reads it, and the garage grown before prizes are queued from it.
template <class Visit>
void ForEachRecord(GameData& data, Visit visit) {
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

}  // namespace

void GameData::OnLoad() {
  ForEachRecord(*this, [](const char*, Framework::BasePrefs& record) { record.OnLoad(); });
}

void GameData::OnSave() {
  ForEachRecord(*this, [](const char*, Framework::BasePrefs& record) { record.OnSave(); });
}

void GameData::Serialize(Framework::Archive& archive) {
  ForEachRecord(
      *this, [&](const char* name, Framework::BasePrefs& record) { archive.Member(name, record); });
}

}  // namespace Ostrel
