/*
 * Fills the home screen from saved progress and passes taps to the owner. Init subscribes to two
 * change events and draws the level, mission and offer buttons, and the same helpers run again
 * when an event arrives. During the movement tutorial it also blocks input for a second, then
 * lifts the block and points a hole at the start control.
 */
#include "screens/lobby/popup_main_menu.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "data/data_manager.h"
#include "data/events.h"
#include "data/keys.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/tutorial/popup_tutorial.h"

namespace Ostrel {
namespace {

constexpr float kTutorialWait = 1;
constexpr Vec2 kHoleScale{2.5f, 1.7f};

bool IsLearningToDrive() { return Progress().TutorialPrefs.IsTutorial(TutState::Movement); }

}  // namespace

void PopupMainMenu::Show(int level, Callbacks callbacks) {
  Open([&](PopupMainMenu& popup) {
    popup.level = level;
    popup.owner = std::move(callbacks);
  });
}

void PopupMainMenu::Init() {
  Popup::Init();
  ListenWhileOpen<OnPackageChanged>({*this, &PopupMainMenu::OnOfferChanged});
  ListenWhileOpen<On7DayMissionChanged>({*this, &PopupMainMenu::ShowSevenDayButton});
  txtLevel->SetText(fmt::format(LocalizeKeys::level, level));
  ShowSevenDayButton();
  ShowOfferButtons();
  Framework::Server::Get<OnCheckShowTrickCollider>().Dispatch();
  if (IsLearningToDrive()) {
    PopupBlockOperation::Show();
    // A second Init must not leave two releases pending.
    tutorialWait.Kill();
    tutorialWait = Tweens::DelayedCall(*this, kTutorialWait, &PopupMainMenu::ReleaseTutorial);
  }
}

void PopupMainMenu::ShowSevenDayButton() {
  objButton7DayMission->SetActive(Progress().Game7DayMissionPrefs.active);
  time7DayMissionRemain->FollowEvent();
}

void PopupMainMenu::ShowOfferButtons() {
  const GamePackagePrefs& packs = Progress().GamePackagePrefs;
  const GameNoAdsPrefs& noAds = Progress().GameNoAdsPrefs;
  // Either starter pack counts. With pack 1 unlocked and the special offer not, the starter button
  // goes and the special offer's appears, so the two never show together.
  const bool hasStarterPack = packs.starterPack_1Unlocked || packs.starterPack_2Unlocked;
  objButtonVipPack->SetActive(packs.vipPack_Active && !packs.vipPackUnlocked);
  objButtonCarPack->SetActive(packs.carPack_Active && !packs.carPackUnlocked);
  objStarterPack->SetActive(packs.starterPack_Active && !hasStarterPack);
  objButtonSpecialOffer->SetActive(hasStarterPack && !packs.specialOfferUnlocked);
  objButtonNoAds->SetActive(noAds.active && !noAds.IsRemoveBannerAndInter());
}

void PopupMainMenu::ReleaseTutorial() {
  PopupBlockOperation::Dismiss();
  // The hole opens at the end of the frame, not in the same call that dismisses the block.
  StartRoutine(DelayCallbackEndOfFrame({*this, &PopupMainMenu::PointAtStart}));
}

void PopupMainMenu::PointAtStart() {
  PopupTutorial::Show(*tfHoldToRide_Slide,
                      {.hand = HandTutData{.showHand = false, .enableClick = true},
                       .hole = HoleMaskData{.scale = kHoleScale, .point = tfHoldToRide_SlideTut}});
}

void PopupMainMenu::ButtonStorage() {
  // Storage and daily quest close this screen before the owner hears of the tap; the other buttons
  // leave it open.
  Dismiss();
  owner.OnButtonStorage();
}

void PopupMainMenu::ButtonDailyQuest() {
  Dismiss();
  owner.OnButtonDailyQuest();
}

void PopupMainMenu::ButtonTapToStart() {
  owner.OnButtonTapToStart();
  if (IsLearningToDrive()) PopupTutorial::Dismiss();
}

}  // namespace Ostrel
