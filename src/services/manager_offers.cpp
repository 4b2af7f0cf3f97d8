// The offer chain: what the lobby switches on and opens as the player's level rises.
#include "data/data_manager.h"
#include "services/manager.h"
#include "services/screen_openers.h"
#include "services/ui_manager.h"

namespace Ostrel {
namespace {

constexpr IAPStatusShow kAuto = IAPStatusShow::automatic;

// True, and noted in `shown`, the first time that a step is not to be skipped.
bool TakeTurn(bool& shown, bool skip) { return !skip && !std::exchange(shown, true); }

GamePackagePrefs& Packs() { return Progress().GamePackagePrefs; }

bool OwnsStarterPack() { return Packs().starterPack_1Unlocked || Packs().starterPack_2Unlocked; }

}  // namespace

// The icons are brought up to date even before the tutorial is done; the screens wait for it. Each
// path must hand `onClose` on or run it, since the caller waits for it.
void Manager::CheckShowPack(Action<> onClose) {
  CheckShowIconPackOld();
  if (!Progress().TutorialPrefs.IsTutorial(TutState::Done)) return onClose();

  // Wraps a step as the `onClose` of the one before it. The inner lambda copies `step` and
  // `onClose`, because it may run long after this call has returned. At level 4, closing the
  // no-ads offer opens the free shield, whose closing runs the caller's `onClose`; if no-ads has
  // nothing to show, the shield's turn comes at once.
  const auto then = [&](void (Manager::*step)(Action<>)) {
    return Action<>(*this, [this, step, onClose] { (this->*step)(onClose); });
  };
  switch (Progress().GameInfoPrefs.level) {
    case 3:
      return OnShowFreeNitro(onClose);
    case 4:
      return OnShowNoAds(then(&Manager::OnShowFreeShield));
    case 5:
      // Owning either starter pack is enough to get the special offer instead.
      return OwnsStarterPack() ? OnShowSpecialOffer(onClose) : OnShowStarterPack(onClose);
    case 6:
      return OnShow7DayMission(then(&Manager::OnShowDailyReward));
    case 7:
      return OnShowRate(true, then(&Manager::OnShowCarPack));
    case 8:
      return OnDailyQuest(onClose);
    case 9:
      return OnVipPack(onClose);
    case 10:
      return OnLightUpStar(onClose);
    case 11:
      return OnShowRate(false, onClose);
    default:
      return onClose();
  }
}

// Each comes one level after the step that introduces it, for a player who missed that step.
void Manager::CheckShowIconPackOld() {
  // The tests add up rather than exclude each other: at level 7 the first three apply. The
  // one-level gap matters, because CheckShowPack calls this before its steps. If the mission were
  // activated here at level 6, or the quests at level 8, their own steps would find them active
  // and skip the introduction.
  GameData& progress = Progress();
  const int level = progress.GameInfoPrefs.level;
  if (level >= 5 && !progress.GameNoAdsPrefs.active) progress.GameNoAdsPrefs.Activate();
  if (level >= 6 && !Packs().starterPack_Active) Packs().SetActive_StarterPack();
  if (level >= 7) progress.Game7DayMissionPrefs.Active();
  if (level >= 8 && !Packs().carPack_Active) Packs().SetActive_CarPack();
  if (level >= 9) progress.GameQuestPrefs.Activate();
  if (level >= 10 && !Packs().vipPack_Active) Packs().SetActive_VipPack();
}

void Manager::OnShowFreeNitro(Action<> onClose) {
  // A skipped step leaves its flag unset, so only an opening uses up the turn for this launch.
  if (!TakeTurn(isShowOnce_PopupFreeNitro, Progress().GameInfoPrefs.isClaimFreeNitro)) {
    return onClose();
  }
  UIManager::Instance().OnFreeBooster(kAuto, true, true, std::move(onClose));
}

void Manager::OnShowFreeShield(Action<> onClose) {
  if (!TakeTurn(isShowOnce_PopupFreeShield, Progress().GameInfoPrefs.isClaimFreeShield)) {
    return onClose();
  }
  // Differs from the nitro offer only in the third argument.
  UIManager::Instance().OnFreeBooster(kAuto, true, false, std::move(onClose));
}

void Manager::OnShowNoAds(Action<> onClose) {
  GameNoAdsPrefs& noAds = Progress().GameNoAdsPrefs;
  if (!TakeTurn(isShowOnce_PopupNoAds, noAds.IsRemoveBannerAndInter())) return onClose();
  noAds.Activate();
  UIManager::Instance().OnNoAds(kAuto, std::move(onClose));
}

void Manager::OnShowStarterPack(Action<> onClose) {
  if (!TakeTurn(isShowOnce_PopupStarterPack, OwnsStarterPack())) return onClose();
  Packs().SetActive_StarterPack();
  UIManager::Instance().OnStarterPack(kAuto, std::move(onClose));
}

void Manager::OnShowSpecialOffer(Action<> onClose) {
  if (!TakeTurn(isShowOnce_PopupSpecialOffer, Packs().specialOfferUnlocked)) return onClose();
  UIManager::Instance().OnSpecialOffer(kAuto, std::move(onClose));
}

void Manager::OnShow7DayMission(Action<> onClose) {
  Game7DayMissionPrefs& event = Progress().Game7DayMissionPrefs;
  // The event being active already counts as introduced, so this opens only for a player who
  // hasn't started it.
  if (!TakeTurn(isShowOnce_Popup7DayMission, event.active)) return onClose();
  UIManager::Instance().On7DayMission(std::move(onClose));
  event.Active();
}

void Manager::OnShowDailyReward(Action<> onClose) {
  const Game7DayMissionPrefs& event = Progress().Game7DayMissionPrefs;
  // Opens only when the event is active and Closed() holds. At level 6 this follows the mission
  // step, which has activated the event by then.
  if (!TakeTurn(isShowOnce_PopupDailyReward, !event.active || !event.Closed())) return onClose();
  UIManager::Instance().OnDailyReward(std::move(onClose));
}

void Manager::OnShowRate(bool firstTime, Action<> onClose) {
  // Each of the two requests has its own flag in the player's progress, not in this launch's
  // flags, and stopShowRate rules out both. The flag is set before the screen opens, so a request
  // counts as made however the player answers.
  const bool asked = firstTime ? Packs().rate_FirstTimes_Active : Packs().rate_SecondTimes_Active;
  if (asked || Packs().stopShowRate) return onClose();
  firstTime ? Packs().SetActive_Rate_FirstTimes() : Packs().SetActive_Rate_SecondTimes();
  UIManager::Instance().OnRate(!firstTime, std::move(onClose));
}

void Manager::OnShowCarPack(Action<> onClose) {
  if (!TakeTurn(isShowOnce_PopupCarPack, Packs().carPackUnlocked)) return onClose();
  Packs().SetActive_CarPack();
  UIManager::Instance().OnCarPack(kAuto, std::move(onClose));
}

void Manager::OnVipPack(Action<> onClose) {
  if (!TakeTurn(isShowOnce_PopupVipPack, Packs().vipPackUnlocked)) return onClose();
  Packs().SetActive_VipPack();
  UIManager::Instance().OnVipPack(kAuto, std::move(onClose));
}

void Manager::OnDailyQuest(Action<> onClose) {
  GameQuestPrefs& quests = Progress().GameQuestPrefs;
  if (TakeTurn(isShowOnce_PopupDailyQuest, quests.active)) {
    quests.Activate();
    ScreenOpeners::Get().selectTab(FutureMainMenuType::Quest);
  }
  // Selecting a tab opens nothing that has to be closed, so the chain goes on at once, whether or
  // not the tab was switched.
  onClose();
}

void Manager::OnLightUpStar(Action<> onClose) {
  GameInfoPrefs& info = Progress().GameInfoPrefs;
  // This flag is part of the player's progress, unlike the isShowOnce_ members of the Manager.
  if (info.isShowOnce_PopupLightUpStar) return onClose();
  info.SetShowLightUpStar();
  const ScreenOpeners& open = ScreenOpeners::Get();
  if (!ScreenOpeners::Ask(open.isTabBarOpen)) return onClose();
  open.selectTab(FutureMainMenuType::Garage);
  // From here lightUpStar has charge of `onClose`, so it must not be run here as well.
  open.lightUpStar(std::move(onClose));
}

}  // namespace Ostrel
