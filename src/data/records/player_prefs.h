#pragma once

#include <cstdint>
#include <string>

#include "framework/storage/base_prefs.h"
#include "data/enums.h"
#include "data/keys.h"

// Who the player is, how far they have come, and how they like the game set.
namespace Ostrel {

// Counts calendar days: at most one for each launch.
struct DayPrefs : Framework::BasePrefs {
  int64_t firstTimeOpenApp = 0;  // When the last day was counted, as a binary date.
  int day = 0;
  std::string dayToString;
  bool firstOpenApp = true;

  // True once in the life of the record.
  bool IsFirstOpenApp();

  void OnLoad() override;
  void Serialize(Framework::Archive& archive) override;
};

struct PlayerInfoPrefs : Framework::BasePrefs {
  std::string playerName = LocalizeKeys::yourName;
  int avatarId = 0;
  std::string countryCode = StringKeys::us;

  void SetCountryCode(const std::string& code);
  void SetPlayerName(const std::string& name);
  void SetPlayerAvatar(int id) { avatarId = id; }

  void OnLoad() override;
  void Serialize(Framework::Archive& archive) override;
};

struct GameInfoPrefs : Framework::BasePrefs {
  int level = 1;  // Of the next race.
  int countShowSpecialOffer = 0;
  bool isClaimFreeNitro = false;
  bool isClaimFreeShield = false;
  bool isShowOnce_PopupLightUpStar = false;
  bool isClaimFreeCoinInShop = false;
  bool cheatActive = false;
  bool cheatLevelChanged = false;

  // At the end of every race. Leaving level 1 also moves the tutorial on.
  void NextLevel();
  bool IsLevelShowPopupUnlockCar() const { return level > 5; }

  void SetShowSpecialOffset(bool force);
  bool IsShowComboSpecialOffer() const { return level > 3 && countShowSpecialOffer > 1; }
  void ResetComboSpecialOffer() { countShowSpecialOffer = 0; }

  void SetClaimFreeCoinInShop();
  void SetClaimFreeNitro() { isClaimFreeNitro = true; }
  void SetClaimFreeShield() { isClaimFreeShield = true; }
  void SetShowLightUpStar() { isShowOnce_PopupLightUpStar = true; }
  void ActivateCheat(bool value) { cheatActive = value; }
  void SetCheatLevel(bool value) { cheatLevelChanged = value; }

  void OnLoad() override;
  void Serialize(Framework::Archive& archive) override;
};

struct GameSettingPrefs : Framework::BasePrefs {
  bool music = true;
  bool sound = true;
  bool vibration = true;
  QualityType qualityType = QualityType::High;

  void SetMusic(bool value) { music = value; }
  void SetSound(bool value) { sound = value; }
  void SetVibration(bool value) { vibration = value; }
  void SetQuality(QualityType value) { qualityType = value; }

  void OnLoad() override {}
  void Serialize(Framework::Archive& archive) override;
};

// `saveState` is the step reached. It comes into force as `curState` when the game commits it or at
// the next load, so that a step reached on one screen takes effect on a later one.
struct TutorialPrefs : Framework::BasePrefs {
  TutState curState = TutState::Movement;
  TutState saveState = TutState::Movement;

  bool IsTutorial(TutState tutState) const { return curState == tutState; }
  void SaveTutorial() { curState = saveState; }
  void NextSaveTutorial(TutState tutState) { saveState = tutState; }

  void OnLoad() override { SaveTutorial(); }
  void Serialize(Framework::Archive& archive) override;
};

struct GameChallengePrefs : Framework::BasePrefs {
  bool active = false;

  void Activate();

  void OnLoad() override {}
  void Serialize(Framework::Archive& archive) override;
};

}  // namespace Ostrel
