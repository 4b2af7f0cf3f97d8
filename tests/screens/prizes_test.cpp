/*
 * Plays the chest screen and the reward bar, checking what is paid, what is granted and when the
 * closing callback runs. The constructor gives a save and launches, in that order, because the
 * save has to be in place when the game starts. The chest tests compare the coins gained with the
 * sum of the table, and the bar tests compare the current prize before and after.
 */
#include "data/data_connector.h"
#include "screens/prizes/popup_gacha.h"
#include "screens/prizes/popup_reward_progress.h"
#include "support/game_test.h"

namespace Ostrel {
namespace {

class Prizes : public GameTest {
 protected:
  Prizes() {
    GiveSave(R"({"TutorialPrefs": {"curState": 4, "saveState": 4}})");
    Launch();
    Play("home");
  }

  static GameRewardPrefs& Rewards() { return Progress().GameRewardPrefs; }
  static GameCurrencyPrefs& Purse() { return Progress().GameCurrencyPrefs; }

  // Opens all nine chests and gives what the commands printed.
  std::string OpenEveryChest() {
    // The player chooses which chest is free; once it is opened, the other eight must be paid for.
    std::string printed = Play("tap PopupGacha/ButtonClickFree#4");
    EXPECT_FALSE(IsActive("PopupGacha/ButtonClickFree"));
    for (int chest = 1; chest < 9; ++chest)
      printed += Play("tap PopupGacha/ButtonClickVideo\n wait 3");
    EXPECT_FALSE(IsActive("PopupGacha/ButtonClickVideo"));
    return printed;
  }

  // A special row counts only when there is no grand prize, since with one that chest gives the
  // part instead of coins.
  static int CoinsInChests(bool withSpecial) {
    int coins = 0;
    for (const auto& [id, row] : Tables().DB_Gacha.GetDB()) {
      if (withSpecial || !row.isSpecial) coins += row.GetReward().number;
    }
    return coins;
  }

  CarMaterialPrefs& ShowBar(int before, int gained) {
    // The saved progress must already include the gain before the popup opens: 40 and 30 make the
    // bar run from 40% to 70%. The prize returned is the one current at that moment, so callers
    // can see whether it changed afterwards.
    Rewards().numberRewardProgress = before;
    Rewards().SetRewardProgress(gained);
    CarMaterialPrefs& prize = *Rewards().GetRewardProgress_Normal();
    PopupRewardProgress::Show(prize, onClose);
    return prize;
  }

  int closes = 0;
  const Action<> onClose = Action<>::Unowned([this] { ++closes; });
};

TEST_F(Prizes, OneChestIsFreeAndTheRestCostTicketsAndThenVideos) {
  Purse().ticket = 6;
  const int coins = Purse().coin;
  CarMaterialPrefs* prize = Rewards().GetRewardProgress_Special();
  PopupGacha::Show(prize, onClose);

  // Six tickets cover six of the eight paid chests, which leaves two videos.
  EXPECT_EQ(OpenEveryChest(), "ad rewarded\nad rewarded\n");
  EXPECT_EQ(Purse().ticket, 0);
  EXPECT_TRUE(prize->Claimed());
  EXPECT_EQ(Purse().coin - coins, CoinsInChests(false));
  Play("tap PopupGacha/ButtonClose\n gone PopupGacha");
  EXPECT_EQ(closes, 1);
}

TEST_F(Prizes, WithNoGrandPrizeEveryChestPaysCoinsAndEachVisitStartsAfresh) {
  // Two visits with eight paid chests each, so no video is needed.
  Purse().ticket = 16;
  const int coins = Purse().coin;
  for (int visit = 0; visit < 2; ++visit) {
    PopupGacha::Show(nullptr, onClose);
    EXPECT_FALSE(IsActive("PopupGacha/objReward"));
    OpenEveryChest();
    Play("tap PopupGacha/ButtonClose\n gone PopupGacha");
  }
  EXPECT_EQ(Purse().coin - coins, 2 * CoinsInChests(true));
}

TEST_F(Prizes, ABarThatIsNotFullFillsAndThenOnlyLetsThePlayerGoOn) {
  const CarMaterialPrefs& prize = ShowBar(40, 30);
  Play("wait 0.4");
  EXPECT_EQ(TextOf("PopupRewardProgress/txtPercent"), "40%");
  Play("wait 2");
  EXPECT_EQ(TextOf("PopupRewardProgress/txtPercent"), "70%");
  // Continuing is not offered until the bar has finished: the button is absent here and arrives
  // within the next 0.3 seconds.
  EXPECT_FALSE(IsActive("PopupRewardProgress/ButtonTapToContinue"));
  EXPECT_FALSE(IsActive("PopupRewardProgress/ButtonVideo"));
  Play("tap PopupRewardProgress/ButtonTapToContinue 0.3");
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Rewards().numberRewardProgress, 70);
  // A bar that is not full keeps both its progress and its prize for the next time.
  EXPECT_EQ(Rewards().GetRewardProgress_Normal(), &prize);
}

TEST_F(Prizes, ClaimingAFullBarGrantsThePartBehindTheInputBlock) {
  Purse().ticket = 1;
  // 90 and 30 come to 120, which fills the bar. What goes beyond 100 is not carried over, as the
  // progress ends at 0.
  const CarMaterialPrefs& prize = ShowBar(90, 30);
  Play("wait 3\n tap PopupRewardProgress/ButtonVideo\n wait 1.2");
  // The part is granted and the ticket taken at once, while the callback waits until the input
  // block lifts. The block keeps further taps away in between.
  EXPECT_TRUE(prize.Claimed());
  EXPECT_EQ(Purse().ticket, 0);
  EXPECT_TRUE(IsActive("PopupBlockOperation"));
  EXPECT_FALSE(IsActive("PopupRewardProgress/ButtonLoseIt"));
  EXPECT_EQ(closes, 0);

  Play("wait 0.5");
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(IsActive("PopupBlockOperation"));
  EXPECT_EQ(Rewards().numberRewardProgress, 0);
  EXPECT_NE(Rewards().GetRewardProgress_Normal(), &prize);
}

TEST_F(Prizes, GivingUpAFullBarMovesOnWithoutThePart) {
  const CarMaterialPrefs& prize = ShowBar(90, 30);
  Play("wait 3.3");
  // Giving up is offered late: not yet after 3.3 seconds, but within the half second that follows.
  EXPECT_FALSE(IsActive("PopupRewardProgress/ButtonLoseIt"));
  Play("tap PopupRewardProgress/ButtonLoseIt 0.5");
  EXPECT_FALSE(prize.Claimed());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Rewards().numberRewardProgress, 0);
  // The part is passed over, so the next bar works towards a different one.
  EXPECT_NE(Rewards().GetRewardProgress_Normal(), &prize);
}

}  // namespace
}  // namespace Ostrel
