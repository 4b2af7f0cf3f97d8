/*
 * Checks which screens Manager::CheckShowPack opens when the lobby is reached at a given level.
 * The fixture fills ScreenOpeners with callbacks that record a name and keep the close action.
 * Visit then closes screens one at a time until the chain reports its return, and hands back the
 * names in order. The tests differ in the progress they prepare before visiting.
 */
#include <gmock/gmock.h>

#include "services/manager.h"
#include "services/screen_openers.h"
#include "support/data_test.h"

namespace Ostrel {
namespace {

using Names = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

// Screens that only note that they were opened, and close when the test lets them.
class OfferChain : public DataTest {
 protected:
  OfferChain() {
    Progress().TutorialPrefs.curState = TutState::Done;
    ScreenOpeners& open = ScreenOpeners::Get();
    open.noAds = Offer("no ads");
    open.starterPack = Offer("starter");
    open.specialOffer = Offer("special");
    open.carPack = Offer("car");
    open.vipPack = Offer("vip");
    open.sevenDayMission = Screen("event");
    open.dailyReward = Screen("daily");
    open.lightUpStar = Screen("stars");
    open.freeBooster = {world, [this](IAPStatusShow, bool isFree, bool isNitro, Action<> onClose) {
                          EXPECT_TRUE(isFree);
                          Opened(isNitro ? "nitro" : "shield", onClose);
                        }};
    open.rating = {world, [this](bool secondTime, Action<> onClose) {
                     Opened(secondTime ? "rate again" : "rate", onClose);
                   }};
    // Selecting a tab brings no close action, so `close` stays empty and the chain has to go on by
    // itself: level 10 selects the garage and then opens the stars.
    open.selectTab = {world, [this](FutureMainMenuType tab) {
                        opened.emplace_back(tab == FutureMainMenuType::Quest ? "quests" : "garage");
                      }};
    open.isTabBarOpen = [](bool& isOpen) { isOpen = true; };
  }

  // What opens, in order, when the lobby is reached at that level.
  Names Visit(int level) {
    Progress().GameInfoPrefs.level = level;
    int returns = 0;
    Manager::Instance().CheckShowPack({world, [&returns] { ++returns; }});
    // Level 4, for example, first leaves "no ads" open; closing it opens "shield", and closing
    // that raises `returns` to 1 and ends the loop. `close` is emptied before the call because the
    // action may open the next screen, and Opened expects no other to be waiting.
    while (close) {
      EXPECT_EQ(returns, 0) << "level " << level;
      std::exchange(close, {})();
    }
    EXPECT_EQ(returns, 1) << "level " << level;
    // Leaves the list empty, so the next visit reports its own screens alone.
    return std::exchange(opened, {});
  }

 private:
  void Opened(const char* name, Action<> onClose) {
    EXPECT_FALSE(close) << name << " opened over another screen";
    opened.emplace_back(name);
    close = std::move(onClose);
  }
  // The name is kept as a bare pointer, so it must outlive the action; the string literals passed
  // above do.
  Action<Action<>> Screen(const char* name) {
    return {world, [this, name](Action<> onClose) { Opened(name, onClose); }};
  }
  Action<IAPStatusShow, Action<>> Offer(const char* name) {
    return {world, [this, name](IAPStatusShow status, Action<> onClose) {
              EXPECT_EQ(status, IAPStatusShow::automatic);
              Opened(name, onClose);
            }};
  }

  Names opened;
  Action<> close;
};

TEST_F(OfferChain, OpensEachLevelsScreensOnceALaunch) {
  const Names byLevel[] = {{},
                           {},
                           {"nitro"},
                           {"no ads", "shield"},
                           {"starter"},
                           {"event"},
                           {"rate", "car"},
                           {"quests"},
                           {"vip"},
                           {"garage", "stars"},
                           {"rate again"},
                           {}};
  // The first entry is level 1, so "nitro" belongs to level 3. All visits share one progress, so
  // what an earlier level has marked as shown still counts at later ones.
  for (int level = 1; const Names& expected : byLevel) {
    EXPECT_EQ(Visit(level), expected) << "level " << level;
    EXPECT_THAT(Visit(level), IsEmpty()) << "level " << level << " again";
    ++level;
  }
}

TEST_F(OfferChain, SkipsWhatThePlayerHasOrDeclined) {
  Progress().GameInfoPrefs.SetClaimFreeNitro();
  Progress().GameNoAdsPrefs.UnlockPack_2();
  Progress().GamePackagePrefs.SetUnlockStarterPack_2();
  Progress().GamePackagePrefs.SetStopShowRate();
  Progress().GamePackagePrefs.SetUnlockVipPack();
  Progress().Game7DayMissionPrefs.Active();
  // The clock moves after Active(), so the visits come nine days after that call, and level 6
  // opens the daily reward instead of the event.
  SetClock("2027-02-09T10:00:00");

  EXPECT_THAT(Visit(3), IsEmpty());
  EXPECT_THAT(Visit(4), ElementsAre("shield"));
  EXPECT_THAT(Visit(5), ElementsAre("special"));
  EXPECT_THAT(Visit(6), ElementsAre("daily"));
  EXPECT_THAT(Visit(7), ElementsAre("car"));
  EXPECT_THAT(Visit(9), IsEmpty());
  EXPECT_THAT(Visit(11), IsEmpty());
}

TEST_F(OfferChain, OnlySwitchesFeaturesOnDuringTheTutorial) {
  GameData& progress = Progress();
  progress.TutorialPrefs.curState = TutState::GetFreeCoinInShop;
  // The first entry belongs to level 5 and the last to level 10. Each is one level later than its
  // screen in the first test: the car pack opens at 7 there and is switched on at 8 here.
  const bool* const fromLevel5[] = {
      &progress.GameNoAdsPrefs.active,       &progress.GamePackagePrefs.starterPack_Active,
      &progress.Game7DayMissionPrefs.active, &progress.GamePackagePrefs.carPack_Active,
      &progress.GameQuestPrefs.active,       &progress.GamePackagePrefs.vipPack_Active};
  for (int level = 5; const bool* active : fromLevel5) {
    EXPECT_FALSE(*active) << "before level " << level;
    EXPECT_THAT(Visit(level), IsEmpty());
    EXPECT_TRUE(*active) << "at level " << level;
    ++level;
  }
}

TEST_F(OfferChain, ForgoesTheStarListWithoutATabBar) {
  ScreenOpeners::Get().isTabBarOpen = [](bool& isOpen) { isOpen = false; };
  EXPECT_THAT(Visit(10), IsEmpty());
  // The flag is used up although neither the garage nor the stars opened.
  EXPECT_TRUE(Progress().GameInfoPrefs.isShowOnce_PopupLightUpStar);
}

}  // namespace
}  // namespace Ostrel
