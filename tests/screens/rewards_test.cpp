/*
 * Sends rewards to the wallet along two paths in a running lobby: bursts of flying icons, which
 * pay while they play, and a reward list, which pays as it opens. Scripted waits stop the bursts
 * at chosen moments, where the wallet, the counter texts and the number of live icons are
 * compared.
 */
#include "data/data_connector.h"
#include "services/manager.h"
#include "screens/rewards/popup_collect_item.h"
#include "screens/rewards/popup_reward.h"
#include "support/lobby_test.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

class Rewards : public LobbyTest {
 protected:
  Rewards() {
    // Starting from an emptied wallet makes each expected balance the plain sum of what the test
    // grants.
    EnterLobby([] { Wallet() = {}; });
  }

  static void Fly(ItemType kind, int number) {
    PopupCollectItem::Collect({kind, number}, nullptr,
                              Manager::Instance().GetToPosCurrencyBase(kind));
  }
  static int IconsInFlight() { return PopupCollectItem::Instance->parent->ChildCount(); }
};

TEST_F(Rewards, BurstsPlayInTurnAndEachPaysAsItsFirstIconLands) {
  Fly(ItemType::Coin, 250);
  Fly(ItemType::Nitro, 3);
  Play("wait 0.95");
  EXPECT_EQ(IconsInFlight(), 10);
  Play("wait 0.2");
  EXPECT_EQ(Wallet().coin, 0);
  Play("wait 0.3");
  // Nothing was paid at 1.15 s, yet by 1.45 s the wallet holds all 250 while the label is still
  // counting up to it.
  EXPECT_EQ(Wallet().coin, 250);
  EXPECT_EQ(Wallet().nitro, 0);
  const int counting = std::stoi(TextOf("PopupMenuSelect/CoinValidate/txtValue"));
  EXPECT_TRUE(counting > 0 && counting < 250) << counting;
  Play("wait 2");
  EXPECT_EQ(TextOf("PopupMenuSelect/CoinValidate/txtValue"), "250");
  EXPECT_EQ(TextOf("PopupMenuSelect/NitroValidate/txtValue"), "3");
  EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(Rewards, WhatIsFlyingOrQueuedIsPaidOnceBeforeASave) {
  Fly(ItemType::Coin, 250);
  Fly(ItemType::Shield, 2);
  // At 0.3 s neither burst has paid, so going to the background must settle both. The last 4 s let
  // the icons land, where a second payment would show as 500.
  Play("wait 0.3\n background\n foreground\n wait 4");
  EXPECT_EQ(Wallet().coin, 250);
  EXPECT_EQ(Wallet().shield, 2);

  Fly(ItemType::Coin, 40);
  Fly(ItemType::Coin, 2);
  Relaunch();
  EXPECT_EQ(Wallet().coin, 292);
}

TEST_F(Rewards, IconsWithNoCounterFadeAndOtherKindsAddNothing) {
  Fly(ItemType::Ticket, 2);
  Fly(ItemType::Coin, 0);
  Play("wait 0.3");
  const auto icons = PopupCollectItem::Instance->parent->GetAllInChildren<Item>();
  ASSERT_EQ(icons.size(), 2u);
  std::vector<Vec3> popped;
  for (const auto& icon : icons) popped.push_back(icon->GetObject().Position());

  // Half way through the fade of both.
  Play("wait 0.7");
  for (size_t i = 0; i < icons.size(); ++i) {
    const Object& icon = icons[i]->GetObject();
    EXPECT_TRUE(IsNear(icon.Position(), popped[i])) << "no counter to fly to";
    EXPECT_GT(icon.LocalScale().x, 1.05f);
    EXPECT_LT(icons[i]->canvasGroup->alpha, 0.95f);
  }
  Play("wait 1");
  EXPECT_EQ(IconsInFlight(), 0);
  EXPECT_EQ(Wallet().ticket + Wallet().coin, 0);
}

TEST_F(Rewards, TheListGrantsAsItOpensAndShowsWhatItGave) {
  constexpr int kCar = 4;
  // The factor applies to the coins and the fraction is dropped: 101 × 1.5 = 151.5 gives 151.
  PopupReward::Show({{ItemType::Coin, 101}, {ItemType::Car, 1, kCar}}, 1.5f, Counted());
  EXPECT_EQ(Wallet().coin, 151);
  EXPECT_EQ(TextOf("PopupReward/txtNumber"), "X151");
  EXPECT_EQ(TextOf("PopupReward/txtNumber#1"), Tables().DB_Car.GetModel(kCar).name);
  EXPECT_FALSE(IsActive("PopupReward/txtNumber#2"));
  Play("tap PopupReward/ButtonClose\n gone PopupReward");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Wallet().coin, 151);
}

}  // namespace
}  // namespace Ostrel
