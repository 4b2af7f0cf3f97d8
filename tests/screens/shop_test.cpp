/*
 * Buys, claims and opens everything in the shop tab and compares the player's balances with the
 * rows of the shop table. Each test enters the lobby first and opens the tab afterwards, so
 * options, tickets and the asked section must be set before the step that uses them. An expected
 * balance is kept alongside and grows by the table's rewards, so a missing or doubled grant shows
 * up as a difference.
 */
#include "engine/ui/interface.h"
#include "data/data_connector.h"
#include "services/manager.h"
#include "screens/lobby_fixture.h"

namespace Ostrel {
namespace {

class Shop : public LobbyFixture {
 protected:
  void OpenShop() {
    OpenTab(FutureMainMenuType::Shop);
    Play("wait 1.5");
  }

  static const std::vector<DB_Shop_Model>& Group(int id) { return Tables().DB_Shop.GetModel(id); }
};

TEST_F(Shop, EveryPricedGoodIsGrantedOnceByADoubleTap) {
  EnterLobby();
  OpenShop();
  Balance expected = Balances();
  // Goods are numbered straight through the four groups, so the index is not reset when a new
  // group begins.
  int cell = 0;
  for (int group = 1; group <= 4; ++group) {
    for (const DB_Shop_Model& row : Group(group)) {
      const std::string good = fmt::format("PopupShop/Good#{}", cell++);
      EXPECT_EQ(TextOf(good + "/txtNumber"), std::to_string(row.GetReward().number));
      EXPECT_EQ(TextOf(good + "/txtPrice"), Tables().DB_IAP.GetModel(row.iap_id).priceUI);
      TapRepeatedly(good + "/ButtonBuy");
      CloseReward();
      Add(expected, row.rewards);
      EXPECT_EQ(Balances(), expected) << good;
    }
  }
  // The same totals must come back from the save, not just from memory.
  Relaunch();
  EXPECT_EQ(Balances(), expected);
}

TEST_F(Shop, BadgesShowTheSignOfTheSale) {
  EnterLobby();
  OpenShop();
  EXPECT_FALSE(IsActive("PopupShop/Good#0/objSale"));
  EXPECT_EQ(TextOf("PopupShop/Good#1/txtSale"), "+20%");
  EXPECT_EQ(TextOf("PopupShop/Good#7/txtSale"), "-25%");
}

TEST_F(Shop, PacksSellOutAndRemoveAdsLeadsToItsOffer) {
  EnterLobby();
  OpenShop();
  for (const std::string pack : {"PopupShop/Pack#0", "PopupShop/Pack#1"}) {
    EXPECT_FALSE(IsActive(pack + "/objSoldOut"));
    Play("tap " + pack + "/ButtonBuy");
    CloseReward();
    EXPECT_TRUE(IsActive(pack + "/objSoldOut"));
    EXPECT_FALSE(IsActive(pack + "/ButtonBuy"));
  }
  EXPECT_TRUE(Progress().GamePackagePrefs.x3CoinUnlocked);
  EXPECT_TRUE(Progress().GamePackagePrefs.startWithNitroUnlocked);

  EXPECT_EQ(TextOf("PopupShop/Pack#2/txtPrice"), "GET");
  Play("tap PopupShop/Pack#2/ButtonBuy\n until PopupNoAds");
  // The third pack sells nothing by itself. Its button leads to the offer, and it counts as sold
  // out after the purchase made there.
  EXPECT_FALSE(Progress().GameNoAdsPrefs.isRemoveInter);
  Play("tap PopupNoAds/ButtonNoAds_2");
  CloseReward();
  EXPECT_TRUE(IsActive("PopupShop/Pack#2/objSoldOut"));
}

TEST_F(Shop, FreeCoinsAreFreeOnceAndThenCostATicketOrAVideo) {
  EnterLobby();
  // One ticket pays for exactly one claim, so the first video button takes the ticket and the
  // later claim needs a video.
  Progress().GameCurrencyPrefs.ticket = 1;
  OpenShop();
  Balance expected = Balances();
  TapRepeatedly("PopupShop/ButtonFree");
  CloseReward();
  Add(expected, Group(5)[0].rewards);
  EXPECT_EQ(Balances(), expected);

  Relaunch();
  Play("home");
  OpenShop();
  EXPECT_FALSE(IsActive("PopupShop/ButtonFree"));
  EXPECT_TRUE(IsActive("PopupShop/ButtonVideo#0/objTicket"));
  // An empty script output means that no ad was played and the ticket paid.
  EXPECT_EQ(Play("tap PopupShop/ButtonVideo#0\n until PopupReward"), "");
  CloseReward();
  EXPECT_TRUE(IsActive("PopupShop/ButtonVideo#0/objVideo"));
  EXPECT_EQ(Play("tap PopupShop/ButtonVideo#1\n until PopupReward"), "ad rewarded\n");
  Add(expected, Group(5)[0].rewards);
  Add(expected, Group(5)[1].rewards);
  // Element 3 is the ticket balance: it started at 1 and was spent. The first row was granted
  // twice, once free and once for the ticket, and the second row once.
  expected[3] = 0;
  EXPECT_EQ(Balances(), expected);
}

TEST_F(Shop, GrantsNothingWithoutATicketOrAVideo) {
  options.settings.adsAvailable = false;
  EnterLobby();
  OpenShop();
  const Balance before = Balances();
  Play("tap PopupShop/ButtonVideo\n wait 2");
  EXPECT_EQ(Balances(), before);
}

TEST_F(Shop, OpensAtTheAskedSection) {
  EnterLobby();
  const struct {
    ShopState state;
    const char* shown;
  } cases[] = {{ShopState::Free, "ButtonFree"},         {ShopState::Coin, "Good#12/ButtonBuy"},
               {ShopState::Ticket, "Good#6/ButtonBuy"}, {ShopState::Shield, "Good#3/ButtonBuy"},
               {ShopState::Nitro, "Good#0/ButtonBuy"},  {ShopState::None, "Pack#0/ButtonBuy"}};
  for (const auto& c : cases) {
    // The section is chosen before the tab opens. Going home at the end of each turn makes the
    // next case open the shop anew.
    Manager::Instance().shopState = c.state;
    OpenShop();
    EXPECT_TRUE(ui::IsReachable(session->WaitFor(fmt::format("PopupShop/{}", c.shown)))) << c.shown;
    OpenTab(FutureMainMenuType::Home);
  }
}

}  // namespace
}  // namespace Ostrel
