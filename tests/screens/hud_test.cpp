/*
 * Drives the race screen's display through its singleton and through taps, then reads back texts,
 * icons and the flash. The constructor enters the lobby with an empty wallet, taps start and shows
 * the screen itself, so every test begins in that state. `Counted()` is the callback given to
 * `Show`, and `calls` tells how often it ran.
 */
#include <gmock/gmock.h>

#include "screens/hud/popup_game_play.h"
#include "support/lobby_test.h"

namespace Ostrel {
namespace {

class Hud : public LobbyTest {
 protected:
  Hud() {
    EnterLobby([] { Wallet() = {}; });
    Play("tap PopupMainMenu/ButtonTapToStart");
    PopupGamePlay::Show(7, Counted(), {});
  }

  static PopupGamePlay& Screen() { return *PopupGamePlay::Instance; }
};

// Halves go to the even neighbour: 0.5 of 121 is 60.5 and shows 60, 0.5 of 123 is 61.5 and shows
// 62. 1.01 of 120 stops at 120, and -1.5 shows 0.
TEST_F(Hud, ShowsTheSpeedRoundedToEvenAndNeverOutOfRange) {
  const struct {
    float throttle;
    int top;
    const char* shown;
  } cases[] = {{1, 120, "120"},
               {0.5f, 121, "60"},
               {0.5f, 123, "62"},
               {1.01f, 120, "120"},
               {-0.005f, 300, "0"}};
  for (const auto& c : cases) {
    Screen().SetSpeedUI(c.throttle, c.top);
    EXPECT_EQ(Screen().txtSpeed->Text(), c.shown) << c.throttle << " of " << c.top;
  }
  Screen().SetSpeedUI(1, 120);
  EXPECT_FLOAT_EQ(Screen().imgSpeed->fill, 0.76f);
}

TEST_F(Hud, ThePlaceTakesItsSuffixAndOneOutsideTheFieldKeepsTheLast) {
  const struct {
    int place;
    const char* suffix;
  } cases[] = {{1, "ST"}, {2, "ND"}, {3, "RD"}, {4, "TH"}, {6, "TH"},
               {2, "ND"}, {7, "ND"}, {0, "ND"}, {5, "TH"}};
  // One object takes all the places in turn, so 7 and 0 still show the "ND" left by the 2 before
  // them.
  CarRank& rank = *Screen().carRank;
  for (const auto& c : cases) {
    rank.ChangeRank(c.place);
    EXPECT_EQ(rank.txtRank->Text(), std::to_string(c.place));
    EXPECT_EQ(rank.txtRankSub->Text(), c.suffix) << c.place;
  }
}

TEST_F(Hud, ABoosterCostsStockThenATicketThenAVideo) {
  Wallet().AddNitro(1);
  Wallet().AddTicket(1);
  EXPECT_EQ(TextOf("PopupGamePlay/txtNitroNumber"), "1");
  EXPECT_EQ(Play("tap PopupGamePlay/ButtonNitro"), "");
  EXPECT_EQ(Wallet().ticket, 1);
  EXPECT_FALSE(IsActive("PopupGamePlay/txtNitroNumber"));
  EXPECT_TRUE(IsActive("PopupGamePlay/ButtonNitro/objTicket"));

  EXPECT_EQ(Play("tap PopupGamePlay/ButtonNitro"), "");
  EXPECT_TRUE(IsActive("PopupGamePlay/ButtonNitro/objVideo"));
  EXPECT_THAT(Play("tap PopupGamePlay/ButtonNitro\n wait 0.2"), testing::HasSubstr("ad "));
  // One call for each of the three taps, whichever way the booster was paid for.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Wallet().nitro + Wallet().ticket, 0);
}

TEST_F(Hud, ASecondHitRisesFromWhereTheFlashHadGot) {
  Screen().OnHitTrap();
  Play("wait 0.1");
  const float reached = Screen().canvasGroupHit->alpha;
  Screen().OnHitTrap();
  session->RunFrame();
  EXPECT_GT(Screen().canvasGroupHit->alpha, reached);
  Play("wait 0.45");
  EXPECT_EQ(Screen().canvasGroupHit->alpha, 0);
}

}  // namespace
}  // namespace Ostrel
