/*
 * Holds the player's identity, level, settings and tutorial step, and decides at load whether a
 * new calendar day has begun. DayPrefs publishes that decision as isNextDay on the DataManager,
 * where the mission and quest records read it in their own OnLoad. Setters that other parts of the
 * game must hear about dispatch an event or raise a dot.
 */
#include "data/records/player_prefs.h"

#include <utility>

#include "engine/core/math.h"
#include "framework/storage/archive.h"
#include "data/data_manager.h"
#include "data/enum_names.h"
#include "data/events.h"

namespace Ostrel {

using Framework::Archive;
using Framework::Server;

namespace {

// Any one field being larger is enough, so a clock set back can count a day too.
bool IsNewDay(CalendarDate stored, CalendarDate now) {
  // From 31 January to 1 February the month decides. With the clock set back from 5 March to 20
  // February the day does, as 5 < 20.
  return stored.year < now.year || stored.month < now.month || stored.day < now.day;
}

}  // namespace

// Reads and clears the flag in one step. The flag is saved, so later launches get false too.
bool DayPrefs::IsFirstOpenApp() { return std::exchange(firstOpenApp, false); }

void DayPrefs::OnLoad() {
  DataManager& store = DataManager::Instance();
  const DateTime now = store.GetTimeNow();
  // A first launch is stamped with the present time, so the check below finds no new day and `day`
  // stays 0.
  if (firstTimeOpenApp == 0) firstTimeOpenApp = now.ToBinary();
  if (!IsNewDay(DateTime::FromBinary(firstTimeOpenApp).Calendar(), now.Calendar())) return;
  store.isNextDay = true;
  day = AddSaturated(day, 1);
  // Moved only when a day is counted, so further launches on that date add nothing. Three days
  // away still add just one.
  firstTimeOpenApp = now.ToBinary();
}

void DayPrefs::Serialize(Archive& archive) {
  archive.Member("firstTimeOpenApp", firstTimeOpenApp);
  archive.Member("day", day);
  archive.Member("dayToString", dayToString);
  archive.Member("firstOpenApp", firstOpenApp);
}

void PlayerInfoPrefs::SetCountryCode(const std::string& code) {
  if (code == countryCode) return;
  countryCode = code;
  Server::Get<OnFlagChanged>().Dispatch();
}

void PlayerInfoPrefs::SetPlayerName(const std::string& name) {
  playerName = name;
  Server::Get<OnPlayerInfo>().Dispatch();
}

void PlayerInfoPrefs::OnLoad() {
  if (playerName.empty()) playerName = LocalizeKeys::yourName;
  if (countryCode.empty()) countryCode = StringKeys::us;
}

void PlayerInfoPrefs::Serialize(Archive& archive) {
  archive.Member("playerName", playerName);
  archive.Member("avatarId", avatarId);
  archive.Member("countryCode", countryCode);
}

void GameInfoPrefs::NextLevel() {
  TutorialPrefs& tutorial = Progress().TutorialPrefs;
  // Has to be tested before the level goes up. Saving at once puts the Upgrade step in force
  // without waiting for the next load.
  if (level == 1 && tutorial.IsTutorial(TutState::Movement)) {
    tutorial.NextSaveTutorial(TutState::Upgrade);
    tutorial.SaveTutorial();
  }
  level = AddSaturated(level, 1);
  SetShowSpecialOffset(false);
  RecordNotices::Get().reportLevel(level);
}

void GameInfoPrefs::SetShowSpecialOffset(bool force) {
  // IsShowComboSpecialOffer wants more than 1, so forcing sets 2 outright; otherwise two calls are
  // needed after a reset.
  countShowSpecialOffer = force ? 2 : AddSaturated(countShowSpecialOffer, 1);
}

void GameInfoPrefs::SetClaimFreeCoinInShop() {
  isClaimFreeCoinInShop = true;
  RaiseDot(DotKeys::DotShop);
}

void GameInfoPrefs::OnLoad() { level = std::max(level, 1); }

void GameInfoPrefs::Serialize(Archive& archive) {
  archive.Member("level", level);
  archive.Member("countShowSpecialOffer", countShowSpecialOffer);
  archive.Member("isClaimFreeNitro", isClaimFreeNitro);
  archive.Member("isClaimFreeShield", isClaimFreeShield);
  archive.Member("isShowOnce_PopupLightUpStar", isShowOnce_PopupLightUpStar);
  archive.Member("isClaimFreeCoinInShop", isClaimFreeCoinInShop);
  archive.Member("cheatActive", cheatActive);
  archive.Member("cheatLevelChanged", cheatLevelChanged);
}

void GameSettingPrefs::Serialize(Archive& archive) {
  archive.Member("music", music);
  archive.Member("sound", sound);
  archive.Member("vibration", vibration);
  archive.Member("qualityType", qualityType);
}

void TutorialPrefs::Serialize(Archive& archive) {
  // Written too, but OnLoad replaces it with `saveState`.
  archive.Member("curState", curState);
  archive.Member("saveState", saveState);
}

void GameChallengePrefs::Activate() {
  active = true;
  Server::Get<OnChallengeChanged>().Dispatch();
}

void GameChallengePrefs::Serialize(Archive& archive) { archive.Member("active", active); }

}  // namespace Ostrel
