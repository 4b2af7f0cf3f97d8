/*
 * Shows the result screen for chosen places and levels and checks the ranking, the coins paid, the
 * ads and the tutorial. `Finish` first tells the manager the player's place and then opens the
 * screen with that place's prize, the order in which the screen needs them. The wallet starts
 * empty, so the coins in it afterwards are exactly what the screen paid. `calls` counts how often
 * the screen reported that it was done.
 */
#include "engine/ui/interface.h"
#include "data/data_connector.h"
#include "services/manager.h"
#include "screens/offers/pack_offers.h"
#include "screens/result/popup_game_over.h"
#include "playtest/targets.h"
#include "support/lobby_test.h"

namespace Ostrel {
namespace {

class Result : public LobbyTest {
 protected:
  Result() {
    EnterLobby([] { Wallet() = {}; });
  }

  static const DB_GameOver_Model& PrizeOf(int place) {
    // Places count from 1 and the table from 0.
    return Tables().DB_GameOver.GetModel(place - 1);
  }

  void Finish(int place, int level = 2) {
    Manager::Instance().GetRank(place);
    PopupGameOver::Show(level, PrizeOf(place), Counted());
  }

  static int QuestCount(QuestType type) {
    // The result of the search is used without a check, so `type` must be among the current
    // quests.
    return std::ranges::find(Progress().GameQuestPrefs.lstQuest, type, &QuestPrefs::questType)
        ->count;
  }
};

TEST_F(Result, EveryRowEndsAtItsRacersPlaceWithThatPlacesPrize) {
  for (const int place : {1, 6, 3, 5}) {
    Finish(place);
    Play("wait 0.5");
    // Whatever the final place, the player's row starts in the last slot and then climbs. The
    // upgrade button appears once that is over, so waiting for it means the rows have settled.
    EXPECT_EQ(TextOf("PopupGameOver/ItemRank#5/txtName"), "You");
    EXPECT_FALSE(IsActive("PopupGameOver/ButtonUpgrade"));
    Play("until PopupGameOver/ButtonUpgrade 4");

    // Screen y grows upwards, so going down the list each row's top must not pass the bottom of
    // the row above. The start value is high enough for the first row to pass.
    float above = 1e6f;
    for (int slot = 0; slot < 6; ++slot) {
      const Object& row = *Playtest::FindTarget(fmt::format("PopupGameOver/ItemRank#{}", slot));
      const auto& item = row.Require<ItemRank>();
      EXPECT_EQ(item.Racer().rank, slot + 1) << place;
      EXPECT_EQ(item.txtReward->Text(), std::to_string(PrizeOf(slot + 1).GetReward().number));
      EXPECT_EQ(row.LocalScale(), kOne);
      EXPECT_LE(ui::ScreenBoxOf(row).max.y, above) << "rows overlap for place " << place;
      above = ui::ScreenBoxOf(row).min.y;
    }
  }
  // Of the four races finished above, one was won.
  EXPECT_EQ(QuestCount(QuestType::Top1InARace), 1);
  EXPECT_EQ(QuestCount(QuestType::CompleteOneLap), 4);
}

TEST_F(Result, EachButtonPaysItsMultipleOnce) {
  // The video button doubles the prize, paid for by a ticket if there is one and otherwise by a
  // video. With triple coins even the plain close button pays three times the prize, and the video
  // button is not shown.
  const struct {
    const char* button;
    int tickets;
    bool tripleCoins;
    int multiple;
    bool toUpgrade;
  } cases[] = {{"ButtonClose", 0, false, 1, false},
               {"ButtonVideo", 1, false, 2, false},
               {"ButtonVideo", 0, false, 2, false},
               {"ButtonClose", 0, true, 3, false},
               {"ButtonUpgrade", 0, false, 1, true}};
  for (const auto& c : cases) {
    // The screen is used again for every case, so the wallet and the count of calls are reset to
    // keep the cases apart.
    Wallet() = {};
    Wallet().AddTicket(c.tickets);
    Progress().GamePackagePrefs.x3CoinUnlocked = c.tripleCoins;
    calls = 0;
    Finish(2);
    const std::string button = fmt::format("PopupGameOver/{}", c.button);
    Play(fmt::format("until {}\n wait 0.5", button));
    EXPECT_EQ(IsActive("PopupGameOver/ButtonVideo"), !c.tripleCoins);
    // Looked up before the first tap, because the second must hit the same spot even if the button
    // has gone by then.
    const Vec2 place = Playtest::CentreOf(*Playtest::FindTarget(button));
    session->TapAt(place);
    session->TapAt(place);
    Play("wait 2");
    EXPECT_FALSE(IsActive("PopupGameOver/ButtonClose"));
    Play("gone PopupGameOver 2");
    EXPECT_EQ(Wallet().coin, c.multiple * PrizeOf(2).GetReward().number) << c.button;
    EXPECT_EQ(Wallet().ticket, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Manager::Instance().isBackToUpgrade, c.toUpgrade);
    EXPECT_FALSE(IsActive("PopupBlockOperation"));
  }
}

TEST_F(Result, AnInterstitialComesAsTheFirstLevelsResultOpensAndAsALaterOneIsLeft) {
  // So that only the screen decides, and not the time since the last ad.
  Progress().RemotePrefs.time_inter_gameover = 0;
  // Counts the interstitials in the printed output, going on one character after each find so that
  // the same one is not found twice.
  const auto ads = [](const std::string& printed) {
    int count = 0;
    for (size_t at = printed.find("ad interstitial"); at != std::string::npos;
         at = printed.find("ad interstitial", at + 1))
      ++count;
    return count;
  };
  // Level 1 shows its ad before the buttons appear and none on leaving, level 2 the other way
  // round. Leaving by the video button brings no interstitial on top of the video.
  const struct {
    int level;
    const char* button;
    int atOpening, onLeaving;
  } cases[] = {{1, "ButtonClose", 1, 0},
               {1, "ButtonUpgrade", 1, 0},
               {2, "ButtonClose", 0, 1},
               {2, "ButtonUpgrade", 0, 1},
               {2, "ButtonVideo", 0, 0}};
  for (const auto& c : cases) {
    Finish(2, c.level);
    const std::string button = fmt::format("PopupGameOver/{}", c.button);
    EXPECT_EQ(ads(Play(fmt::format("until {} 6", button))), c.atOpening)
        << c.level << " " << c.button;
    EXPECT_EQ(ads(Play(fmt::format("tap {}\n gone PopupGameOver 4", button))), c.onLeaving)
        << c.level << " " << c.button;
  }
}

TEST_F(Result, TheTutorialPointsAtTheUpgradeOnlyOnceNoDialogLiesOverTheResult) {
  // Has to be set before the result opens, so that the tutorial has its upgrade step waiting.
  Progress().TutorialPrefs.curState = TutState::Upgrade;
  Finish(2);
  Play("wait 0.5");
  PopupNoAds::Show(IAPStatusShow::click, {});
  // Long enough for the rows to settle and the upgrade button to appear, so it is the dialog alone
  // that holds the tutorial back. Once the dialog closes, the tutorial follows within two seconds.
  Play("wait 6");
  EXPECT_FALSE(IsActive("PopupTutorial"));

  Play("tap PopupNoAds/ButtonClose\n until PopupTutorial 2\n tap PopupGameOver/ButtonUpgrade");
  Play("gone PopupGameOver 4");
  EXPECT_FALSE(IsActive("PopupNoAds"));
  EXPECT_TRUE(Manager::Instance().isBackToUpgrade);
}

TEST_F(Result, AShortTableWithoutThePlayerStillPays) {
  Manager::Instance().GetRank(6);
  Manager::Instance().SortRank();
  // After sorting, the player in sixth place is at the end, so keeping two entries drops the
  // player's own row.
  Manager::Instance().lstRankInfo.resize(2);
  PopupGameOver::Show(2, PrizeOf(6), Counted());
  EXPECT_FALSE(IsActive("PopupGameOver/ItemRank#2"));
  Play("tap PopupGameOver/ButtonClose\n gone PopupGameOver");
  // The payment comes from the prize handed to `Show`, so it does not depend on finding the player
  // in the table.
  EXPECT_EQ(Wallet().coin, PrizeOf(6).GetReward().number);
}

}  // namespace
}  // namespace Ostrel
