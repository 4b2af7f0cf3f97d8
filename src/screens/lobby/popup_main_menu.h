/*
 * Declares a screen that turns taps into calls on its owner. Show stores the level and the
 * callbacks, Init draws from the level and saved progress, and the button methods forward to the
 * matching callback.
 */
#pragma once

#include "engine/ui/label.h"
#include "framework/popups/popup.h"
#include "data/enums.h"
#include "screens/kit/time_remain.h"

namespace Ostrel {

// The home screen, over the starting grid. It decides nothing: every button is its owner's.
class PopupMainMenu : public Framework::Popup<PopupMainMenu> {
 public:
  // The button methods call these without checking that they are set, so an owner has to supply
  // all eleven.
  struct Callbacks {
    Action<> OnButtonSetting;
    Action<> OnButtonShop;
    Action<> OnButtonStorage;
    Action<> OnButtonDailyQuest;
    Action<> OnButtonTapToStart;
    Action<> OnStarterPack;
    Action<> OnSpecialOffer;
    Action<> OnCarPack;
    Action<> OnVipPack;
    Action<> OnNoAds;
    Action<> OnMission7Day;
  };

  static void Show(int level, Callbacks callbacks);

  void Init() override;

  void ButtonSetting() { owner.OnButtonSetting(); }
  void ButtonShop() { owner.OnButtonShop(); }
  void ButtonStorage();
  void ButtonDailyQuest();
  void ButtonTapToStart();
  void ButtonStarterPack() { owner.OnStarterPack(); }
  void ButtonSpecialOffer() { owner.OnSpecialOffer(); }
  void ButtonCarPack() { owner.OnCarPack(); }
  void ButtonVipPack() { owner.OnVipPack(); }
  void ButtonNoAds() { owner.OnNoAds(); }
  void Button7DayMission() { owner.OnMission7Day(); }

  Ref<ui::Label> txtLevel;
  Ref<Object> objStarterPack;
  Ref<Object> objButtonSpecialOffer;
  Ref<Object> objButtonCarPack;
  Ref<Object> objButtonVipPack;
  Ref<Object> objButtonNoAds;
  Ref<Object> objButton7DayMission;
  Ref<Time7DayMissionRemain> time7DayMissionRemain;
  // What the first step of the tutorial lifts, and where it puts its hole.
  Ref<Object> tfHoldToRide_Slide;
  Ref<Object> tfHoldToRide_SlideTut;

 private:
  void ShowSevenDayButton();
  void ShowOfferButtons();
  // The package type is ignored because one purchase can change two buttons: unlocking a starter
  // pack also affects the special offer.
  void OnOfferChanged(PackageType /*packageType*/) { ShowOfferButtons(); }
  void ReleaseTutorial();
  void PointAtStart();

  int level = 1;
  Callbacks owner;
  // Kept as a member so that a later Init can cancel a wait still running.
  Tween tutorialWait;
};

}  // namespace Ostrel
