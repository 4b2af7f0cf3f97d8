/*
 * Plays through the garage as a user would, from a prepared save, and checks coins, tickets and
 * saved car data. EnterGarage writes the save, launches and opens the storage popup; Play then
 * taps named buttons, and TextOf and IsActive read the screen. Garage and Wallet give the live
 * progress, which some tests also edit to reach a state faster. DoubleTap guards purchases against
 * being charged twice, and Relaunch shows that a result was saved. Two tests call the popups or
 * the stat function directly instead of tapping.
 */
#include <gmock/gmock.h>

#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "data/data_connector.h"
#include "car_model/car_player_skin_setup.h"
#include "screens/garage/popup_car_upgrade.h"
#include "screens/garage/popup_light_up_star.h"
#include "screens/garage/popup_storage.h"
#include "race/car/car_player.h"
#include "race/flow/game_play.h"
#include "playtest/targets.h"
#include "support/game_test.h"

namespace Ostrel {
namespace {

using testing::HasSubstr;
using testing::Not;

// A player past the tutorial and the offers, standing in the garage.
class GarageTest : public GameTest {
 protected:
  // The save has to be in place before Launch, which starts the game from it. Doubled braces are
  // literal JSON; the two single pairs take the coins and tickets.
  void EnterGarage(int coins, int tickets = 0) {
    GiveSave(fmt::format(R"({{"GameInfoPrefs":{{"level":12}}, "TutorialPrefs":{{"saveState":4}},
        "GamePackagePrefs":{{"stopShowRate":true}}, "GameShopPrefs":{{"active":true}},
        "GameCarPrefs":{{"active":true}}, "GameCurrencyPrefs":{{"coin":{},"ticket":{}}}}})",
                         coins, tickets));
    Launch();
    Play("home\n tap PopupMenuSelect/ButtonClick#3\n until PopupStorage");
  }

  // Two taps on the same spot, a tenth of a second apart, whatever lies there by the second.
  std::string DoubleTap(const std::string& target) {
    Play("wait 1");
    // The centre is taken once, before the first press, so the second press does not follow a
    // button that has moved or gone. The wait before it lets the screen settle.
    const Vec2 at = Playtest::CentreOf(*Ref(Playtest::FindTarget(target)));
    return Play(fmt::format("press {0} {1}\n release\n wait 0.1\n press {0} {1}\n release\n wait 1",
                            at.x, at.y));
  }

  static GameCarPrefs& Garage() { return Progress().GameCarPrefs; }
  static GameCurrencyPrefs& Wallet() { return Progress().GameCurrencyPrefs; }
  static const CarMaterialPrefs& Part(CarType car, MaterialType kind, int material_id) {
    // Two kinds of id meet here: material_id counts within one car and kind, while the row's id,
    // found through the table, is the key of the saved entry.
    return *Garage().GetMaterialByID(Tables().DB_CarMaterial.GetModel(car, kind, material_id).id);
  }
};

TEST_F(GarageTest, ABoughtCarIsPaidForOnceAndRacesWithItsParts) {
  EnterGarage(2000);
  Play("tap PopupStorage/ButtonClick#1");
  // Tapping a car in the list previews it; the selection stays on car 0 until the new one is
  // bought.
  EXPECT_EQ(Garage().carSelectedID, 0);
  EXPECT_EQ(TextOf("PopupStorage/txtName"), "Dumpling");
  EXPECT_EQ(TextOf("PopupStorage/txtPrice_Coin"), "750");
  DoubleTap("PopupStorage/ButtonUnlock_Coin");
  // 2000 less a single 750, although the button was tapped twice.
  EXPECT_EQ(Wallet().coin, 1250);

  // Opens the rear tab without playing up to the level that would unlock it. Going home and back
  // then shows the garage with the change.
  Garage().SelectedCar()->Unlock_Rear();
  Play(
      "home\n tap PopupMenuSelect/ButtonClick#3\n tap PopupStorage/ButtonRear\n tap "
      "PopupStorage/ButtonClick#1");
  DoubleTap("PopupStorage/ButtonUnlock_Coin");
  Play("tap PopupStorage/ButtonClose\n home");
  const CarPlayerSkinSetup& skin =
      *GamePlay::Instance->carPlayer->GetObject().GetInChildren<CarPlayerSkinSetup>();
  EXPECT_EQ(skin.currentCar, 1);
  EXPECT_NE(skin.GetObject().Find("rear_1"), nullptr);

  Relaunch();
  // The rear part took another 200 from the 1250, also once.
  EXPECT_EQ(Wallet().coin, 1050);
  EXPECT_EQ(Garage().carSelectedID, 1);
  EXPECT_EQ(Garage().SelectedCar()->rearInfo.material_id, 1);
}

TEST_F(GarageTest, APartTakesTicketsFirstAndThenVideos) {
  EnterGarage(0, 1);
  Garage().SelectedCar()->Unlock_Wheel();
  Play("tap PopupStorage/ButtonWheel\n tap PopupStorage/ButtonClick#2\n wait 1");
  EXPECT_EQ(TextOf("PopupStorage/txtPrice_Video"), "0/3");
  EXPECT_EQ(TextOf("PopupStorage/txtMaxSpeedValue"), "196");
  // Looking at a wheel changes the figures shown but does not fit it.
  EXPECT_EQ(Garage().SelectedCar()->wheelInfo.material_id, 0);

  // The one ticket stands in for the first video, so no ad may appear in the output. The next tap
  // has no ticket left and must play one, which brings the count to 2 of 3.
  EXPECT_THAT(Play("tap PopupStorage/ButtonUnlock_Video\n wait 1"), Not(HasSubstr("ad ")));
  EXPECT_EQ(Wallet().ticket, 0);
  EXPECT_THAT(Play("tap PopupStorage/ButtonUnlock_Video\n wait 3"), HasSubstr("ad rewarded"));
  EXPECT_EQ(TextOf("PopupStorage/txtPrice_Video"), "2/3");
  EXPECT_FALSE(Part(CarType::Car_1, MaterialType::Wheel, 2).Claimed());

  // One payment is still due, so of these two tickets one must remain even after a double tap.
  Wallet().AddTicket(2);
  DoubleTap("PopupStorage/ButtonUnlock_Video");
  EXPECT_EQ(Wallet().ticket, 1);
  EXPECT_TRUE(Part(CarType::Car_1, MaterialType::Wheel, 2).Claimed());
  EXPECT_EQ(Garage().SelectedCar()->wheelInfo.material_id, 2);
}

TEST_F(GarageTest, ACarEvolvesAtThePriceOfEachStar) {
  EnterGarage(10'000);
  Play("tap PopupStorage/ButtonUpgrade");
  // Nine upgrades fill the first star and twelve the second, spread over three parts as three and
  // then four levels each.
  for (const auto& [levels, price] : {std::pair{9, "250"}, std::pair{12, "500"}}) {
    for (int i = 1; i < levels; ++i) Play("tap PopupCarUpgrade/ButtonUpgrade");
    // The loop stops one short, so this makes the last upgrade. Its second tap lands after the
    // star is full, when the evolution button has come up, and must not buy anything.
    DoubleTap("PopupCarUpgrade/ButtonUpgrade");
    EXPECT_EQ(TextOf("PopupCarUpgrade/txtEvolutionPrice"), price);
    DoubleTap("PopupCarUpgrade/ButtonEvolution");
    Play("tap PopupEvolution/ButtonClose\n gone PopupEvolution");
  }
  EXPECT_EQ(TextOf("PopupCarUpgrade/txtNumber"), "0/5");
  EXPECT_FALSE(IsActive("PopupCarUpgrade/starUI_Target"));
  EXPECT_EQ(Progress().GameQuestPrefs.lstQuest.at(3).count, 7);

  Relaunch();
  EXPECT_EQ(Garage().SelectedCar()->starLevel, 3);
  // 465 and 1320 for upgrades plus 250 and 500 for the two evolutions leave 7465. A tap charged
  // twice would show here.
  EXPECT_EQ(Wallet().coin, 10'000 - 3 * 155 - 250 - 3 * (80 + 100 + 120 + 140) - 500);
}

TEST_F(GarageTest, TooFewCoinsBuyNothingAndLeadToTheShop) {
  EnterGarage(39);
  // Takes both ways out of the warning: closing it over the car's price, then going to the shop
  // from the upgrade popup, which has to close behind it. Car 0 is tapped in between because
  // upgrades need an owned car.
  Play(
      "tap PopupStorage/ButtonClick#1\n tap PopupStorage/ButtonUnlock_Coin\n tap "
      "PopupNotEnoughMoney/ButtonClose\n"
      "tap PopupStorage/ButtonClick#0\n tap PopupStorage/ButtonUpgrade\n tap "
      "PopupCarUpgrade/ButtonUpgrade\n"
      "tap PopupNotEnoughMoney/ButtonGoToShop\n until PopupShop\n gone PopupCarUpgrade");
  EXPECT_EQ(Wallet().coin, 39);
  EXPECT_FALSE(Garage().CarUnlocked(1));
  EXPECT_EQ(Garage().SelectedCar()->GetCarMaterialLevel_All(), 0);
}

TEST_F(GarageTest, FreeCoinsAreGrantedOnceForATicket) {
  EnterGarage(0, 2);
  Play("tap PopupStorage/ButtonUpgrade");
  DoubleTap("PopupCarUpgrade/ButtonFreeCoin");
  // A second grant would make this 400 and use up the other ticket.
  EXPECT_EQ(Wallet().coin, 200);
  EXPECT_EQ(Wallet().ticket, 1);
}

TEST_F(GarageTest, WhatIsLockedIsRefused) {
  EnterGarage(50'000);
  Play("tap PopupStorage/ButtonFront\n until PopupNotification");
  // The car page stays up, so the locked tab gave a notice and did not open.
  EXPECT_TRUE(IsActive("PopupStorage/objCar"));

  // The save stands at level 12, below the 50 this car asks for. It also leaves car 19 as the
  // previewed one for the paint check below.
  Play("tap PopupStorage/ButtonClick#19");
  EXPECT_EQ(TextOf("PopupStorage/ItemCar#19/txtUnlockAtLevel"), "LEVEL50");
  EXPECT_FALSE(IsActive("PopupStorage/ButtonUnlock_Coin"));

  // Only owned paints are listed, and they go on the selected car, not on the previewed one.
  Garage().GetMaterialByID(Part(CarType::Car_1, MaterialType::Paint, 4).id)->Claim();
  // The list holds the default paint and the one just claimed, so position 1 is material 4 and
  // position 2 does not exist. Positions in the list are not material ids.
  Play("tap PopupStorage/ButtonPaint\n tap PopupStorage/ButtonClick#1");
  EXPECT_FALSE(IsActive("PopupStorage/ButtonClick#2"));
  EXPECT_EQ(Garage().GetCarPrefs(0)->paintInfo.material_id, 4);
  EXPECT_EQ(Garage().GetCarPrefs(19)->paintInfo.material_id, 0);
}

TEST_F(GarageTest, EveryCarCanBeObtained) {
  EnterGarage(100'000, 100);
  Progress().GameInfoPrefs.level = 50;
  for (const CarPrefs& car : Garage().lstCarPrefs) {
    Play(fmt::format("tap PopupStorage/ButtonClick#{}", car.id));
    // The button's name is built from the enum's, except for FreeClaim, whose button is called
    // Free. A new unlock type needs a button that fits this pattern.
    const UnlockType type = car.Row().unlock_type;
    const std::string button = type == UnlockType::FreeClaim ? "Free" : EnumName(type);
    // Cars paid for in several steps need repeated taps, and the limit of 10 keeps a car that
    // cannot be had from looping forever. A car already owned gets no tap here; choosing it in the
    // list selects it.
    for (int taps = 0; taps < 10 && !car.Claimed(); ++taps)
      Play("tap PopupStorage/ButtonUnlock_" + button);
    EXPECT_EQ(Garage().carSelectedID, car.id);
  }
  Play("tap PopupStorage/ButtonLightUpStar");
  EXPECT_EQ(TextOf("PopupLightUpStar/txtStar"), "20");
  EXPECT_TRUE(IsActive("PopupLightUpStar/objReached#5"));
  EXPECT_FALSE(IsActive("PopupLightUpStar/objReached#6"));
  Play(
      "tap PopupLightUpStar/ButtonClose\n tap PopupStorage/ButtonCarSetup\n"
      "tap PopupCarSetup/ButtonBackToStorage\n until PopupStorage");
}

// Reached from the lobby, as a player reaches it, so that the overlay is up as the Wheel tab opens.
TEST_F(GarageTest, TheFreeWheelStepGoesOnWhenTheCarListsNoSecondWheel) {
  GiveSave(R"({"GameInfoPrefs":{"level":2}, "TutorialPrefs":{"saveState":2}})");
  Launch();
  // Edits the live tables after launch and before the tab opens, so that the list is built from
  // the changed rows.
  DB_CarMaterial& parts = DataConnector::Instance().DB_CarMaterial;
  for (int id = 0; id < parts.Count(); ++id) {
    DB_CarMaterial_Model& part = parts.Edit(id);
    // Hides all wheels but number 0, for each car.
    if (part.materialType == MaterialType::Wheel) part.show_in_garage = part.material_id == 0;
  }
  Play("tap PopupMenuSelect/ButtonClick#3\n tap PopupStorage/ButtonWheel\n wait 2");
  EXPECT_TRUE(IsActive("PopupStorage/ButtonClick#0"));
  EXPECT_FALSE(IsActive("PopupStorage/ButtonClick#1"));
  Play("tap PopupMenuSelect/ButtonClick#2\n gone PopupTutorial");
  // The step cannot wait for a tap on a second wheel, as there is none; the tutorial must still
  // reach its end.
  EXPECT_TRUE(Progress().TutorialPrefs.IsTutorial(TutState::Done));
}

TEST_F(GarageTest, WithoutASelectedCarTheGarageAndTheUpgradesChangeNothing) {
  Launch();
  Play("home");
  // No car has this id, so SelectedCar has nothing to find. The handlers are called directly,
  // since the screen may not offer their buttons in this state.
  Garage().carSelectedID = 99;
  PopupStorage::Show(true, MaterialType::Wheel, {}, {}, {});
  PopupStorage& garage = *PopupStorage::Instance;
  garage.ButtonCar();
  garage.ButtonPart(MaterialType::Paint);
  garage.ButtonUnlock_Coin();
  garage.ButtonUnlock_Video();
  garage.ButtonUnlock_Free();
  garage.ButtonCarSetup();
  PopupStorage::Dismiss();

  // Plenty of coins, so that a lack of money cannot be the reason why nothing is bought.
  Wallet().coin = 100'000;
  PopupCarUpgrade::Show({});
  for (const Ref<ItemCarMaterialUpgrade>& row :
       PopupCarUpgrade::Instance->lstItemCarMaterialUpgrade)
    row->ButtonUpgrade();
  PopupCarUpgrade::Instance->ButtonEvolution();
  EXPECT_FALSE(IsActive("PopupCarUpgrade/ButtonUpgrade"));
  EXPECT_EQ(Wallet().coin, 100'000);
}

TEST_F(GarageTest, TheStarBonusListShowsWholeRowsAtRestAndScrolledToItsEnd) {
  EnterGarage(0);
  Play("tap PopupStorage/ButtonLightUpStar\n wait 1");
  auto& view = Playtest::FindTarget("PopupLightUpStar/View")->Require<ui::ScrollView>();
  // If the list did not scroll, both offsets below would be 0 and the end would go untested.
  ASSERT_GT(view.MaxOffset(), 0);
  for (const float offset : {0.0f, view.MaxOffset()}) {
    view.SetOffset(offset);
    Play("wait 0.5");
    const ui::Box shown = ui::ScreenBoxOf(view.GetObject());
    int whole = 0;
    for (const auto& row : PopupLightUpStar::Instance->lstItemLightUpStar) {
      const ui::Box box = ui::ScreenBoxOf(row->GetObject());
      // Each row must lie wholly within the view or wholly beyond it, give or take 1. In a view
      // from 100 to 500, a row from 480 to 560 is neither and fails, while one from 500 to 580
      // counts as outside.
      const bool inside = box.min.y >= shown.min.y - 1 && box.max.y <= shown.max.y + 1;
      const bool outside = box.max.y <= shown.min.y + 1 || box.min.y >= shown.max.y - 1;
      EXPECT_TRUE(inside || outside) << "a row cut at offset " << offset;
      whole += inside;
    }
    // Without this, a view that showed no rows at all would pass.
    EXPECT_GE(whole, 5);
  }
}

TEST_F(GarageTest, AStatAddsUpBasePartLadderAndStarBonus) {
  Launch();
  DataConnector& tables = DataConnector::Instance();
  tables.DB_Car.Edit(0).max_speed = 200;
  tables.DB_CarMaterial.Edit(Part(CarType::Car_1, MaterialType::Wheel, 1).id).max_speed = 30;
  tables.DB_Car_Upgrade.Edit(CarType::Car_1)
      .lstDB_Car_UpgradeStats_Model_Speed[0]
      .lstStatsLevel_Sum = {10, 25, 30};
  // From one star on, a bonus of 10 percent on speed.
  tables.DB_LightUpStar.Edit(0) = {0, "", 1, 10, StatsType::Speed, MathType::Mul};
  CarPrefs& car = *Garage().SelectedCar();
  car.wheelInfo.material_id = 1;
  car.wheelUpgradeLevel = 2;

  // Base 200, wheel 30 and 25 from the ladder at level 2 make 255; the bonus lifts that to 280.5,
  // cut to 280. The ladder's entries are running sums, so just the entry for the level counts, not
  // those before it.
  EXPECT_EQ(TotalStat(car, StatsType::Speed), 280);
  // The extra part is tried in place of the fitted one of its kind: wheel 0 adds nothing, so 225 *
  // 1.1 = 247.5 gives 247. The rear part below leaves the wheel alone and the speed as it was.
  EXPECT_EQ(TotalStat(car, StatsType::Speed, &Part(CarType::Car_1, MaterialType::Wheel, 0)), 247);
  EXPECT_EQ(TotalStat(car, StatsType::Speed, &Part(CarType::Car_1, MaterialType::Rear, 4)), 280);
}

}  // namespace
}  // namespace Ostrel
