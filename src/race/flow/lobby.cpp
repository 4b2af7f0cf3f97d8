/*
 * Connects the home screen, the tab bar and the pages behind its tabs. A tap on the bar passes
 * through OnAcceptClickButton, which closes the old page, and OnClickFuture, which opens the new
 * one. Pages opened by other ways, such as a back button, call OnShowPopupSelect afterwards to
 * bring the bar into line. Each return to the home screen also moves the tutorial on and runs the
 * prompts that are due.
 */
#include "race/flow/lobby.h"

#include "engine/tween/tweens.h"
#include "data/data_manager.h"
#include "data/events.h"
#include "services/manager.h"
#include "services/ui_manager.h"
#include "car_model/stage/car_ui_manager.h"
#include "screens/garage/popup_car_setup.h"
#include "screens/garage/popup_car_upgrade.h"
#include "screens/garage/popup_storage.h"
#include "screens/lobby/popup_challenge.h"
#include "screens/lobby/popup_main_menu.h"
#include "screens/lobby/popup_menu_select.h"
#include "screens/missions/popup_daily_quest.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/shop/popup_shop.h"
#include "screens/tutorial/popup_tutorial.h"
#include "race/flow/game_play.h"

namespace Ostrel {
namespace {

using Tab = FutureMainMenuType;

constexpr int kShopLevel = 3;
// On these levels the prompts let the home screen be seen for a moment first.
constexpr int kFirstPausedLevel = 3;
constexpr int kLastPausedLevel = 10;
constexpr float kPromptPause = 1;

// Makes a plain function without arguments out of a UIManager method, so that each offer can serve
// as a button's action.
template <void (UIManager::*open)(IAPStatusShow, Action<>)>
void OpenOffer() {
  (UIManager::Instance().*open)(IAPStatusShow::click, {});
}

void On7DayMission() {
  const Game7DayMissionPrefs& event = Progress().Game7DayMissionPrefs;
  // Only an event that is both active and closed leads to the reward. One that is not active opens
  // the mission screen.
  if (event.active && event.Closed()) {
    UIManager::Instance().OnDailyReward({});
  } else {
    UIManager::Instance().On7DayMission({});
  }
}

void CloseTab(Tab tab) {
  switch (tab) {
    case Tab::Shop:
      return PopupShop::Dismiss();
    case Tab::Quest:
      return PopupDailyQuest::Dismiss();
    case Tab::Home:
      return PopupMainMenu::Dismiss();
    case Tab::Garage:
      // The tab does not tell which garage page is open, so the car stage and both pages are
      // closed.
      CarUIManager::Instance->Hide();
      PopupStorage::Dismiss();
      PopupCarUpgrade::Dismiss();
      return Framework::Server::Get<OnCarSkinChanged>().Dispatch();
    case Tab::Challenge:
      return PopupChallenge::Dismiss();
  }
}

void OnAcceptClickButton(Action<> accept, Tab to, Tab from) {
  // Refuses values that are no tab, and the tab already open, which would otherwise be closed and
  // built again. From Shop to Garage, the shop is closed before accept opens the garage.
  if (!IsTab(to) || to == from) return;
  CloseTab(from);
  accept();
}

void AdvanceTutorial() {
  GameData& progress = Progress();
  TutorialPrefs& tutorial = progress.TutorialPrefs;
  // Saved before the checks below, which ask for the state again and so act on whatever this step
  // leaves.
  if (tutorial.IsTutorial(TutState::UnlockFreeWheel)) {
    tutorial.SaveTutorial();
    PopupTutorial::Dismiss();
  }
  // With the tutorial done, level 2 changes nothing here. From level 3 on, a shop not yet active
  // is activated, once, and the check below can then open it in the same call.
  if (tutorial.IsTutorial(TutState::Done) && progress.GameInfoPrefs.level >= kShopLevel &&
      !progress.GameShopPrefs.active) {
    tutorial.NextSaveTutorial(TutState::GetFreeCoinInShop);
    tutorial.SaveTutorial();
    progress.GameShopPrefs.Activate();
  }
  if (tutorial.IsTutorial(TutState::GetFreeCoinInShop)) {
    // Uses the tab bar's Instance, so the bar must be open before this function is called.
    // ShowPopupMainMenu sees to that.
    PopupMenuSelect::Instance->ShowShop();
  } else if (tutorial.IsTutorial(TutState::Upgrade) ||
             tutorial.IsTutorial(TutState::UnlockFreeWheel)) {
    progress.GameCarPrefs.Activate();
    PopupMenuSelect::Instance->ShowStorage();
  }
}

void OnButtonSetting() { UIManager::Instance().OnButtonSetting(); }

// The home screen's shop and quest buttons go the way of their tabs: opened straight, their page
// would cover the tab bar, and with it the only way back.
template <Tab tab>
void SelectTab() {
  PopupMenuSelect::Select(tab);
}

void ShowOffers() { Manager::Instance().CheckShowPack({}); }

void OnShowRateAtStartup(Action<> onClose) {
  // The callback is passed on in both cases: with no rating due it runs at once, otherwise it goes
  // to the rating prompt. That is how the offers come after the prompt and not over it.
  if (Progress().GamePackagePrefs.CheckShowRateStartup()) {
    UIManager::Instance().OnRate(false, std::move(onClose));
  } else {
    onClose();
  }
}

}  // namespace

GamePlay& Lobby::Race() const { return GetObject().Require<GamePlay>(); }

void Lobby::ShowPopupMainMenu(bool isFirstOpen) {
  ShowHomeScreen();
  OnShowPopupSelect(Tab::Home, isFirstOpen);
  AdvanceTutorial();
  RunStartupPrompts();

  GameInfoPrefs& info = Progress().GameInfoPrefs;
  // InitGame comes back to this method through the lobby. The flag is cleared before that call, so
  // the second pass does not rebuild the race again.
  if (info.cheatActive && std::exchange(info.cheatLevelChanged, false)) Race().InitGame(false);
}

void Lobby::ShowHomeScreen() {
  // Takes the level from the race that was built, so InitGame must have set it before the lobby
  // opens.
  PopupMainMenu::Show(Race().level, {.OnButtonSetting = OnButtonSetting,
                                     .OnButtonShop = SelectTab<Tab::Shop>,
                                     .OnButtonStorage = {*this, &Lobby::BackToGarage},
                                     .OnButtonDailyQuest = SelectTab<Tab::Quest>,
                                     .OnButtonTapToStart = {Race(), &GamePlay::StartMovement},
                                     .OnStarterPack = OpenOffer<&UIManager::OnStarterPack>,
                                     .OnSpecialOffer = OpenOffer<&UIManager::OnSpecialOffer>,
                                     .OnCarPack = OpenOffer<&UIManager::OnCarPack>,
                                     .OnVipPack = OpenOffer<&UIManager::OnVipPack>,
                                     .OnNoAds = OpenOffer<&UIManager::OnNoAds>,
                                     .OnMission7Day = On7DayMission});
}

void Lobby::RunStartupPrompts() {
  const int level = Progress().GameInfoPrefs.level;
  // Levels 3 to 10 get the pause, with input blocked until it is over. Level 2 or 11 goes straight
  // to the prompts.
  if (level < kFirstPausedLevel || level > kLastPausedLevel) return OnShowRateAtStartup(ShowOffers);
  PopupBlockOperation::Show();
  Tweens::DelayedCall(*this, kPromptPause, [] {
    PopupBlockOperation::Dismiss();
    OnShowRateAtStartup(ShowOffers);
  });
}

void Lobby::OnShowPopupSelect(Tab tab, bool isFirstOpen) {
  // Done even if the tab stays the same, because callers have just shown a page that could
  // otherwise lie over the bar.
  PopupMenuSelect::SetAsLastSibling();
  // A screen's own back button changes the tab without going through the bar.
  if (PopupMenuSelect::Instance && PopupMenuSelect::Instance->SelectedTab() == tab) return;
  PopupMenuSelect::Show(tab, {*this, &Lobby::OnClickFuture}, OnAcceptClickButton, isFirstOpen);
}

void Lobby::OnClickFuture(Tab tab) {
  switch (tab) {
    case Tab::Shop:
      return OnButtonShop();
    case Tab::Quest:
      return OnButtonDailyQuest();
    case Tab::Home:
      // Goes through the whole home sequence again, tutorial and prompts included, but not as a
      // first opening.
      return BackToHome();
    case Tab::Garage:
      return OnButtonStorage();
    case Tab::Challenge:
      return PopupChallenge::Show();
  }
}

// Reached only from a tap on the bar, which knows its tab already, so unlike the garage pages it
// does not call OnShowPopupSelect.
void Lobby::OnButtonShop() {
  PopupShop::Show(Manager::Instance().shopState, {*this, &Lobby::BackToHome});
}

void Lobby::OnButtonDailyQuest() { PopupDailyQuest::Show({*this, &Lobby::BackToHome}); }

void Lobby::OnButtonStorage(bool isCarTab, MaterialType materialType) {
  PopupStorage::Show(isCarTab, materialType, {*this, &Lobby::OnShowPopupCarSetup},
                     {*this, &Lobby::OnButtonCarUpgrade}, {*this, &Lobby::LeaveGarage});
  OnShowPopupSelect(Tab::Garage, false);
}

void Lobby::OnButtonCarUpgrade() {
  // The page hands back a tab and a material, which are ignored: the garage reopens at its
  // defaults, the car tab and wheels.
  PopupCarUpgrade::Show({*this, [this](bool, MaterialType) { BackToGarage(); }});
  OnShowPopupSelect(Tab::Garage, false);
}

void Lobby::OnShowPopupCarSetup(CarPrefs& car, const DB_Car_Model& row) {
  PopupCarSetup::Show(car, row, {*this, &Lobby::BackToGarage});
}

// For the storage page's own way out, which does not pass through CloseTab, so the car stage is
// hidden here.
void Lobby::LeaveGarage() {
  CarUIManager::Instance->Hide();
  BackToHome();
}

}  // namespace Ostrel
