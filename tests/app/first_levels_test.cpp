/*
 * Plays a new save through twelve races and records which offers and prizes come up at which
 * level. A hook on the popup manager notes each change of screen under the player's current level,
 * and the record is compared with the full expected schedule. An offer that comes early, late or
 * in another order fails the test.
 */
#include <map>
#include <set>

#include "framework/popups/popup_manager.h"
#include "support/game_test.h"

namespace Ostrel {
namespace {

using Screens = std::vector<std::string>;
using FirstLevels = GameTest;

// A new player races twelve times by touch, and declines whatever can be declined.
TEST_F(FirstLevels, BringEachOfferAndPrizeInItsTurn) {
  const std::set<std::string> watched = {
      "PopupFreeBoosterPack", "PopupNoAds",       "PopupStarterPack", "PopupSpecialOffer",
      "Popup7DayMission",     "PopupDailyReward", "PopupRating",      "PopupCarPack",
      "PopupDailyQuest",      "PopupVIPPack",     "PopupLightUpStar", "PopupGacha"};
  std::map<int, Screens> met;
  bool sawRewardBar = false;
  // Looking up the level makes an entry even if the screen is not a watched one. A watched screen
  // reported twice running is noted once, but A, B, A would give three entries.
  const auto note = [&](Framework::BasePopup* screen) {
    if (!screen) return;
    const std::string& name = screen->GetObject().name;
    sawRewardBar |= name == "PopupRewardProgress";
    Screens& atLevel = met[Progress().GameInfoPrefs.level];
    if (watched.contains(name) && (atLevel.empty() || atLevel.back() != name))
      atLevel.push_back(name);
  };
  EnterRaceScene();
  Framework::PopupManager::Instance->OnPopupChanged = Action<Framework::BasePopup*>::Unowned(note);
  for (int race = 1; race <= 12; ++race) Play("drive\n home");
  // The hook refers to locals of this test, so the session ends before they go out of scope.
  Quit();

  // By the level of the race to come: the gacha follows races 4, 8 and 12.
  const std::map<int, Screens> expected = {{3, {"PopupFreeBoosterPack"}},
                                           {4, {"PopupNoAds", "PopupFreeBoosterPack"}},
                                           {5, {"PopupGacha", "PopupStarterPack"}},
                                           {6, {"Popup7DayMission"}},
                                           {7, {"PopupRating", "PopupCarPack"}},
                                           {8, {"PopupDailyQuest"}},
                                           {9, {"PopupGacha", "PopupVIPPack"}},
                                           {10, {"PopupLightUpStar"}},
                                           {11, {"PopupRating"}},
                                           {13, {"PopupGacha"}}};
  // Levels that met only unwatched screens go, since the expected map leaves them out.
  std::erase_if(met, [](const auto& level) { return level.second.empty(); });
  EXPECT_EQ(met, expected);
  EXPECT_TRUE(sawRewardBar);
}

}  // namespace
}  // namespace Ostrel
