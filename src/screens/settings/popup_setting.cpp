/*
 * Fills its controls from the saved settings on opening, and writes each change straight back. The
 * flag is the one value changed in another popup, so its picture follows an event. The same screen
 * hides the way into the developer menu: ButtonCheat counts taps, UnlockCheat opens up the
 * progress, and OpenCheat swaps this popup for the menu.
 */
#include "screens/settings/popup_setting.h"

#include <fmt/core.h>

#include "engine/os/device.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/events.h"
#include "services/audio_manager.h"
#include "services/manager.h"
#include "screens/overlays/popup_notification.h"
#include "screens/settings/popup_cheat.h"
#include "screens/settings/popup_select_flag.h"

namespace Ostrel {

void PopupSetting::Show(Action<> onClose) {
  Open([&](PopupSetting& popup) { popup.onClose = std::move(onClose); });
}

void PopupSetting::Init() {
  BasePopup::Init();
  // The event needs its namespace here, because inside the class the plain name means the method.
  ListenWhileOpen<Ostrel::OnFlagChanged>({*this, &PopupSetting::OnFlagChanged});
  const GameSettingPrefs& settings = Progress().GameSettingPrefs;
  swapButton_Music->Init(settings.music);
  swapButton_Sound->Init(settings.sound);
  swapButton_Vibration->Init(settings.vibration);
  groupCheckBox_Quality->Init(static_cast<int>(settings.qualityType));
  txtName->SetText(Progress().PlayerInfoPrefs.playerName);
  inputName->SetText("");
  OnFlagChanged();
  txtVersion->SetText(fmt::format(LocalizeKeys::version, Device::Get().appVersion));
  curCheat = 0;
  UpdateUI_Cheat();
}

void PopupSetting::ButtonClose() {
  Dismiss();
  onClose();
}

void PopupSetting::OnSwapButton_Music(bool value) {
  Progress().GameSettingPrefs.SetMusic(value);
  AudioManager& audio = AudioManager::Instance();
  // The music follows the switch at once, besides being saved.
  value ? audio.PlayMusic() : audio.StopMusic();
}

void PopupSetting::OnSwapButton_Sound(bool value) { Progress().GameSettingPrefs.SetSound(value); }

void PopupSetting::OnSwapButton_Vibration(bool value) {
  Progress().GameSettingPrefs.SetVibration(value);
}

void PopupSetting::OnCheckBoxChanged(int id) {
  // The check box ids are the QualityType values themselves, as in Init.
  Progress().GameSettingPrefs.SetQuality(static_cast<QualityType>(id));
}

void PopupSetting::OnInputChanged(std::string_view text) {
  txtName->SetText(text);
  // An emptied box blanks the label but keeps the last saved name, which comes back at the next
  // opening.
  if (!text.empty()) Progress().PlayerInfoPrefs.SetPlayerName(std::string(text));
}

void PopupSetting::OnFlagChanged() {
  imgFlag->SetSprite(Tables().DB_Flag.GetModel(Progress().PlayerInfoPrefs.countryCode).sprIcon);
}

// No close action is needed, since a new flag arrives here through OnFlagChanged.
void PopupSetting::ButtonFlag() { PopupSelectFlag::Show({}); }

void PopupSetting::OpenPrivacyPolicy() { Manager::Instance().OpenPrivacyPolicy(); }

void PopupSetting::UpdateUI_Cheat() {
  const bool isUnlocked = Progress().GameInfoPrefs.cheatActive;
  // Locked, the button is made transparent and not deactivated, so that it can still take the taps
  // that unlock it.
  imgButtonCheat->color = kWhite.WithAlpha(isUnlocked ? 1 : 0);
  objPreviews->SetActive(isUnlocked);
}

void PopupSetting::ButtonCheat() {
  constexpr int kFirstCountedTap = 25;
  if (Progress().GameInfoPrefs.cheatActive) return OpenCheat();
  // With `maxCheat` at 30, taps 1 to 24 are silent, the 25th shows 5, and the 30th shows 0 and
  // unlocks.
  if (++curCheat >= kFirstCountedTap) PopupNotification::Show(std::to_string(maxCheat - curCheat));
  if (curCheat == maxCheat) UnlockCheat();
}

// A developer has no use for the tutorial, nor for the tabs that it keeps locked.
void PopupSetting::UnlockCheat() {
  GameData& progress = Progress();
  progress.TutorialPrefs.NextSaveTutorial(TutState::Done);
  progress.TutorialPrefs.SaveTutorial();
  progress.GameShopPrefs.Activate();
  progress.GameCarPrefs.Activate();
  progress.GameQuestPrefs.Activate();
  progress.GameChallengePrefs.Activate();
  OpenCheat();
  progress.GameInfoPrefs.ActivateCheat(true);
  UpdateUI_Cheat();
}

void PopupSetting::OpenCheat() {
  // ButtonClose and not Dismiss alone, so that `onClose` still runs before the menu opens.
  ButtonClose();
  PopupCheat::Show();
}

}  // namespace Ostrel
