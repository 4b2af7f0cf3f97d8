/*
 * Buys and claims the offers through their popups and compares the wallet with the rewards of the
 * pack table. It also covers the prices shown, the view event written to the analytics file, and
 * the floating button that leads to the remove-ads offer. Popups are opened either by tapping in
 * the lobby or through `UIManager`, with a counter as the closing callback where that matters.
 * `Balance` holds currencies alone, so cars and ownership flags are checked separately.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/os/files.h"
#include "data/data_connector.h"
#include "services/manager.h"
#include "services/screen_openers.h"
#include "services/ui_manager.h"
#include "screens/lobby_fixture.h"
#include "screens/offers/popup_free_booster_pack.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/overlays/popup_fade.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Offers : public LobbyFixture {
 protected:
  static const std::vector<RewardInfo>& RewardsOf(PackageType type) {
    return Tables().DB_Pack.GetModel(type).rewards;
  }
};

TEST_F(Offers, EachPackIsGrantedOnceHoweverOftenItIsTapped) {
  EnterLobby();
  const GamePackagePrefs& packs = Progress().GamePackagePrefs;
  const struct {
    const char* opener;
    const char* buy;
    PackageType type;
    // A reference to the flag in the saved progress, so the check after the purchase reads the new
    // value and not the one from when the table was built.
    const bool& owned;
  } cases[] = {
      {"ButtonStarterPack", "PopupStarterPack/ButtonBuy_Pack_2", PackageType::StarterPack_2,
       packs.starterPack_2Unlocked},
      {"ButtonSpecialOffer", "PopupSpecialOffer/ButtonBuy", PackageType::SpecialOffer,
       packs.specialOfferUnlocked},
      {"ButtonCarPack", "PopupCarPack/ButtonBuy", PackageType::CarPack, packs.carPackUnlocked},
      {"ButtonVipPack", "PopupVIPPack/ButtonBuy", PackageType::VIPPack, packs.vipPackUnlocked},
      {"ButtonNoAds", "PopupNoAds/ButtonNoAds_3", PackageType::NoAds_3,
       Progress().GameNoAdsPrefs.unlockPack_3}};
  Balance expected = Balances();
  for (const auto& c : cases) {
    const std::string opener = fmt::format("PopupMainMenu/{}", c.opener);
    Play("tap " + opener + "\n wait 0.5");
    // Kept from before the purchase, because the same spot is tapped again later while the popups
    // are closing.
    const Vec2 spot = Playtest::CentreOf(session->WaitFor(c.buy));
    TapRepeatedly(c.buy);
    EXPECT_FALSE(IsActive("NoAdsButton/ButtonClick"));
    // And again while the reward screen and the offer are closing.
    Play("tap PopupReward/ButtonClose");
    while (IsActive(c.buy)) session->TapAt(spot);
    Play("home");
    Add(expected, RewardsOf(c.type));
    EXPECT_EQ(Balances(), expected) << c.buy;
    EXPECT_TRUE(c.owned) << c.buy;
    // An offer that has been bought also disappears from the menu.
    EXPECT_FALSE(IsActive(opener));
  }
  // The balance must survive the restart, and starting again must not grant the packs a second
  // time. The car is checked on its own, as `Balance` has no place for it.
  Relaunch();
  EXPECT_EQ(Balances(), expected);
  EXPECT_TRUE(Progress().GameCarPrefs.CarUnlocked(18));
}

TEST_F(Offers, ShowsPricesAndRewardsAndReportsTheView) {
  EnterLobby();
  Play("tap PopupMainMenu/ButtonCarPack");
  EXPECT_EQ(TextOf("PopupCarPack/txtPrice"), "$7.99");
  // The old price is twice the current one, 2 * 7.99 = 15.98, which agrees with the 50% shown as
  // the sale.
  EXPECT_EQ(TextOf("PopupCarPack/txtPriceOld"), "$15.98");
  EXPECT_EQ(TextOf("PopupCarPack/txtSale"), "50%");
  EXPECT_EQ(TextOf("PopupCarPack/txtNumber#0"), "Nightjar");
  EXPECT_EQ(TextOf("PopupCarPack/txtNumber#1"), "X3000");

  // Long enough for the queue to send all it holds, two seconds an item.
  Play("wait 30");
  std::vector<std::string> views;
  // A missing file reads as empty text, so the test fails on the list of views below and not here.
  std::istringstream sent(ReadFile(options.dataFolder / "analytics.jsonl").value_or(""));
  for (std::string line; std::getline(sent, line);) {
    if (line.find(R"("iap_show")") != std::string::npos) views.push_back(line);
  }
  // `ElementsAre` with one matcher also demands that there is exactly one such event, so a view
  // reported twice would fail.
  EXPECT_THAT(
      views, ElementsAre(HasSubstr(
                 R"({"status_show":"click","product_name":"car_pack","point":"popup_car_pack"})")));
}

TEST_F(Offers, RemoveAdsOffersOnlyBetterPacks) {
  EnterLobby();
  // `taken` is the highest pack bought so far. With 0 all three are offered, with 1 packs 2 and 3,
  // and with 2 just pack 3. Each round then buys the lowest pack still on offer.
  for (int taken = 0; taken < 3; ++taken) {
    UIManager::Instance().OnNoAds(IAPStatusShow::click, {});
    for (int pack = 1; pack <= 3; ++pack) {
      EXPECT_EQ(IsActive(fmt::format("PopupNoAds/ButtonNoAds_{}", pack)), pack > taken) << taken;
    }
    Play(fmt::format("tap PopupNoAds/ButtonNoAds_{}", taken + 1));
    CloseReward();
  }
}

TEST_F(Offers, BoosterGivesItsSmallPackForAVideoAndItsLargeOneForAPrice) {
  EnterLobby();
  Balance expected = Balances();
  int closes = 0;
  // The `false` opens the popup as an ordinary offer, with a video and a price. The callback
  // refers to the local `closes`, so the popup must have closed before the test returns.
  const auto open = [&](bool isNitro) {
    UIManager::Instance().OnFreeBooster(IAPStatusShow::click, false, isNitro,
                                        Action<>::Unowned([&closes] { ++closes; }));
  };
  open(true);
  Play("tap PopupFreeBoosterPack/ButtonVideo\n home");
  Add(expected, RewardsOf(PackageType::BoosterNitro_1));
  open(false);
  Play("tap PopupFreeBoosterPack/ButtonBuy\n home");
  Add(expected, RewardsOf(PackageType::BoosterShield_2));
  EXPECT_EQ(Balances(), expected);
  // Both ways of taking a pack close the popup and call back once.
  EXPECT_EQ(closes, 2);

  open(false);
  // With game time stopped the close button must still appear, so its delay runs on real time: it
  // is absent after 1.9 seconds and can be tapped within the next 0.3.
  Time::SetScale(0);
  Play("wait 1.9");
  EXPECT_FALSE(IsActive("PopupFreeBoosterPack/ButtonClose"));
  Play("tap PopupFreeBoosterPack/ButtonClose 0.3");
  EXPECT_EQ(closes, 3);
}

TEST_F(Offers, BoosterAsAGiftOffersOnlyItsSmallPackAndRemembersItWasTaken) {
  EnterLobby();
  const GameInfoPrefs& info = Progress().GameInfoPrefs;
  const struct {
    bool isNitro;
    PackageType pack;
    const bool& claimed;
  } cases[] = {{true, PackageType::BoosterNitro_1, info.isClaimFreeNitro},
               {false, PackageType::BoosterShield_1, info.isClaimFreeShield}};
  Balance expected = Balances();
  int closes = 0;
  for (const auto& c : cases) {
    UIManager::Instance().OnFreeBooster(IAPStatusShow::automatic, true, c.isNitro,
                                        Action<>::Unowned([&closes] { ++closes; }));
    // Longer than the roughly two seconds after which the ordinary offer shows its close button,
    // so its absence below means that a gift has none, and not that it is late.
    Play("wait 2.5");
    EXPECT_EQ(TextOf("PopupFreeBoosterPack/txtNumber_Free"),
              fmt::format("+{}", RewardsOf(c.pack).front().number));
    EXPECT_EQ(PopupFreeBoosterPack::Instance->objNitroIcon->IsActiveSelf(), c.isNitro);
    for (const char* other : {"ButtonVideo", "ButtonBuy", "ButtonClose"}) {
      EXPECT_FALSE(IsActive(fmt::format("PopupFreeBoosterPack/{}", other))) << other;
    }
    TapRepeatedly("PopupFreeBoosterPack/ButtonFree");
    // The claim is recorded on the first tap, before the reward screen is closed.
    EXPECT_TRUE(c.claimed);
    CloseReward();
    Play("gone PopupFreeBoosterPack 2");
    Add(expected, RewardsOf(c.pack));
    // Adding the reward once after two taps shows that the second one paid nothing.
    EXPECT_EQ(Balances(), expected) << c.isNitro;
  }
  EXPECT_EQ(closes, 2);
}

TEST_F(Offers, FloatingRemoveAdsButtonShowsOnlyOverOtherScreens) {
  constexpr char kButton[] = "NoAdsButton/ButtonClick";
  EnterLobby();
  EXPECT_FALSE(IsActive(kButton));
  // Neither the lobby nor the race shows the button, and a toast over the race must not bring it
  // up either.
  Play("tap PopupMainMenu/ButtonTapToStart\n until PopupGamePlay\n wait 1");
  EXPECT_FALSE(IsActive(kButton));
  ScreenOpeners::Get().notification("A toast");
  Play("wait 1");
  EXPECT_FALSE(IsActive(kButton));
  // The button appears over the VIP offer, and tapping it opens the remove-ads popup, over which
  // it hides again.
  Play("home\n tap PopupMainMenu/ButtonVipPack\n tap NoAdsButton/ButtonClick\n until PopupNoAds");
  EXPECT_FALSE(IsActive(kButton));
  Play("tap PopupNoAds/ButtonNoAds_2");
  CloseReward();
  // The VIP offer, over which the button showed a moment ago, is still open. What keeps the button
  // away now is the purchase.
  EXPECT_TRUE(IsActive("PopupVIPPack"));
  EXPECT_FALSE(IsActive(kButton));
}

TEST_F(Offers, FloatingRemoveAdsButtonStaysOffTheTabsWhateverPassesOverThem) {
  constexpr char kButton[] = "NoAdsButton/ButtonClick";
  // Things that pass over a tab without being a screen of their own. They are stored as functions
  // so that each can be opened again on every tab.
  const std::pair<const char*, std::function<void()>> overlays[] = {
      {"toast", [] { ScreenOpeners::Get().notification("A toast"); }},
      {"flying coins",
       [] {
         Manager::Instance().CollectReward({ItemType::Coin, 10}, nullptr, nullptr);
       }},
      {"input block", [] { PopupBlockOperation::Show(0.5f, &PopupBlockOperation::Dismiss); }},
      {"fade", [] { PopupFade::Show(false, {}); }},
  };
  EnterLobby();
  for (const auto tab :
       {FutureMainMenuType::Quest, FutureMainMenuType::Shop, FutureMainMenuType::Home}) {
    OpenTab(tab);
    for (const auto& [overlay, open] : overlays) {
      open();
      // The first check falls while the overlay is just showing, the second after it has had time
      // to go, since the button could wrongly appear at either moment.
      Play("wait 0.2");
      EXPECT_FALSE(IsActive(kButton)) << overlay << " over tab " << static_cast<int>(tab);
      Play("wait 2");
      EXPECT_FALSE(IsActive(kButton)) << "after " << overlay << " on tab " << static_cast<int>(tab);
    }
  }

  // Shows that the button can appear in this setup, so the checks above do not pass merely because
  // it is missing. A toast does not hide it over a real screen.
  Play("tap PopupMainMenu/ButtonVipPack\n until PopupVIPPack");
  ScreenOpeners::Get().notification("A toast");
  Play("wait 0.2");
  EXPECT_TRUE(IsActive(kButton));
}

}  // namespace
}  // namespace Ostrel
