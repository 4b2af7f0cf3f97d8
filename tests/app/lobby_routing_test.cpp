/*
 * Taps through the lobby and checks that the tab bar, the screens and the offer buttons agree.
 * ExpectOnTab is the common check: the bar's selection and the one visible tab screen must name
 * the same tab. Other tests change the saved progress before or after entering, and look at which
 * buttons and tabs that brings to life.
 */
#include "engine/ui/interface.h"
#include "services/manager.h"
#include "screens/lobby/popup_menu_select.h"
#include "playtest/targets.h"
#include "support/lobby_test.h"

namespace Ostrel {
namespace {

// The position in this list is the tab's number: 0 is the shop, 2 the home screen.
constexpr std::array kTabScreens{"PopupShop", "PopupDailyQuest", "PopupMainMenu", "PopupStorage",
                                 "PopupChallenge"};

// Adds tapping a tab by number and checking where that led.
class LobbyRouting : public LobbyTest {
 protected:
  // The wait lets the change of screens finish before anything is checked.
  void TapTab(int tab) { Play(fmt::format("tap PopupMenuSelect/ButtonClick#{}\n wait 0.6", tab)); }

  static void ExpectOnTab(int tab) {
    EXPECT_EQ(static_cast<int>(PopupMenuSelect::Instance->SelectedTab()), tab);
    // The other four screens are checked too, so one left open behind the right one is caught.
    for (int each = 0; each < std::ssize(kTabScreens); ++each) {
      EXPECT_EQ(IsActive(kTabScreens[each]), each == tab) << kTabScreens[each] << " on tab " << tab;
    }
  }
};

TEST_F(LobbyRouting, EveryTabLeadsToEveryOtherAndLeavesOnlyItsOwnScreen) {
  EnterLobby();
  for (int from = 0; from < 5; ++from) {
    // Starting at from itself also taps a tab that is already selected, which must change nothing.
    // With from at 1 the taps run 1 1, 1 2, 1 3, 1 4, so the ways back from 2 and 3 to 1 are
    // walked as well.
    for (int to = from; to < 5; ++to) {
      for (const int tab : {from, to}) {
        TapTab(tab);
        ExpectOnTab(tab);
      }
    }
  }
}

TEST_F(LobbyRouting, TheTabsKeepEvenGapsWhicheverIsSelected) {
  EnterLobby();
  // The middle tab and both ends. Tab 1 is never selected here, so it serves below as the measure
  // of an ordinary width.
  for (const int selected : {2, 0, 4}) {
    TapTab(selected);
    const auto& tabs = PopupMenuSelect::Instance->itemMenuSelects;
    const auto box = [&](int tab) { return ui::ScreenBoxOf(tabs[tab]->GetObject()); };
    for (int tab = 1; tab < 5; ++tab) EXPECT_NEAR(box(tab).min.x - box(tab - 1).max.x, 5, 0.01f);
    EXPECT_GT(box(selected).Size().x, box(1).Size().x);
  }
}

TEST_F(LobbyRouting, TheGaragesBackButtonAlsoMovesTheBarHome) {
  EnterLobby();
  TapTab(3);
  // The garage closes itself here without a tap on the bar, and the bar must still move to home.
  // Going in again shows that its selection was not left at 3.
  Play("tap PopupStorage/ButtonClose\n wait 0.6");
  ExpectOnTab(2);
  TapTab(3);
  ExpectOnTab(3);
}

TEST_F(LobbyRouting, ALockedTabIsDeadUntilItsFeatureIsSwitchedOn) {
  EnterLobby([] { Progress().GameShopPrefs.active = false; });
  TapTab(0);
  ExpectOnTab(2);
  // The plus beside the coins leads to the shop, so it is hidden while the shop is locked.
  EXPECT_FALSE(IsActive("PopupMenuSelect/CoinValidate/icons/plus"));
  Progress().GameShopPrefs.Activate();
  TapTab(0);
  ExpectOnTab(0);
}

TEST_F(LobbyRouting, ACountersPlusOpensItsSectionOfTheShop) {
  EnterLobby();
  Play("tap PopupMenuSelect/ShieldValidate");
  ExpectOnTab(0);
  // The counter that was tapped decides the section, not just the tab.
  EXPECT_EQ(Manager::Instance().shopState, ShopState::Shield);
}

TEST_F(LobbyRouting, OfferButtonsFollowTheRecordsAndOpenTheirOffers) {
  EnterLobby();
  GamePackagePrefs& packs = Progress().GamePackagePrefs;
  // The order matters: the starter pack's button comes first, and is gone again by the end, when
  // the special offer has had its turn.
  const struct {
    std::function<void()> change;
    const char* button;
    const char* screen;
  } cases[] = {
      {[&] { packs.SetActive_StarterPack(); }, "ButtonStarterPack", "PopupStarterPack"},
      {[&] { packs.SetUnlockStarterPack_1(); }, "ButtonSpecialOffer", "PopupSpecialOffer"},
      {[&] { packs.SetActive_CarPack(); }, "ButtonCarPack", "PopupCarPack"},
      {[&] { packs.SetActive_VipPack(); }, "ButtonVipPack", "PopupVIPPack"},
      {[] { Progress().GameNoAdsPrefs.Activate(); }, "ButtonNoAds", "PopupNoAds"},
      {[] { Progress().Game7DayMissionPrefs.Active(); }, "Button7DayMission", "Popup7DayMission"}};
  for (const auto& c : cases) {
    const std::string button = fmt::format("PopupMainMenu/{}", c.button);
    // Each button is missing until its record changes, and then appears without the lobby being
    // entered again.
    EXPECT_FALSE(IsActive(button)) << button;
    c.change();
    Play(fmt::format("tap {} 1\n until {} 1\n home", button, c.screen));
  }
  EXPECT_FALSE(IsActive("PopupMainMenu/ButtonStarterPack"));
}

TEST_F(LobbyRouting, TheHomeScreensOwnButtonsOpenTheirScreensWithTheBarStillInReach) {
  EnterLobby();
  const struct {
    const char* button;
    int tab;
  } cases[] = {{"ButtonShop", 0}, {"ButtonDailyQuest", 1}, {"ButtonStorage", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Play(fmt::format("tap PopupMainMenu/{}\n wait 0.6", c.button));
    ExpectOnTab(c.tab);
    // Going home through the bar shows that the opened screen doesn't cover it.
    TapTab(2);
    ExpectOnTab(2);
  }
  // The settings open over the home screen, so the selected tab stays the same.
  Play("tap PopupMainMenu/ButtonSetting\n until PopupSetting 1\n tap PopupSetting/ButtonClose");
  ExpectOnTab(2);
}

TEST_F(LobbyRouting, AHomeButtonIsLeftOutUntilItsFeatureIsSwitchedOn) {
  EnterLobby([] { Progress().GameQuestPrefs.active = false; });
  EXPECT_FALSE(IsActive("PopupMainMenu/ButtonDailyQuest"));
  EXPECT_TRUE(IsActive("PopupMainMenu/ButtonShop"));
  Progress().GameQuestPrefs.Activate();
  Play("tap PopupMainMenu/ButtonDailyQuest\n wait 0.6");
  ExpectOnTab(1);
}

TEST_F(LobbyRouting, FromLevelThreeTheShopIsRevealedAndPointedAt) {
  Launch();
  TutorialPrefs& tutorial = Progress().TutorialPrefs;
  // The current state is still at an unfinished step while the saved one is done; at level 3 the
  // lobby must move on to the shop's step.
  tutorial.curState = TutState::UnlockFreeWheel;
  tutorial.saveState = TutState::Done;
  Progress().GameInfoPrefs.level = 3;
  Play("until PopupMainMenu");
  EXPECT_TRUE(IsActive("PopupBlockOperation"));
  EXPECT_EQ(tutorial.curState, TutState::GetFreeCoinInShop);
  // Input is blocked while the shop is revealed. Once that is over, the shop's tab can be reached
  // and the home tab can't.
  Play("wait 1.5");
  const auto& tabs = PopupMenuSelect::Instance->itemMenuSelects;
  EXPECT_TRUE(ui::IsReachable(tabs[0]->GetObject()));
  EXPECT_FALSE(ui::IsReachable(tabs[2]->GetObject()));
}

}  // namespace
}  // namespace Ostrel
