/*
 * Plays the game through scripted input and checks what ads do to time, coins and the screens
 * around them. Most tests call Start to reach the lobby, leave the app for longer than the break's
 * threshold, and then look at the time scale and the wallet. ScriptedAds stands in for the
 * mediation where a test has to make an ad vanish or fail.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "data/keys.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/manager.h"
#include "services/startup/force_update_manager.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/rewards/popup_reward.h"
#include "race/car/car_player.h"
#include "race/flow/game_play.h"
#include "playtest/targets.h"
#include "support/game_test.h"
#include "support/scripted_ads.h"

namespace Ostrel {
namespace {

// Ninety-one seconds bring a break, where the first test finds sixty too few. The last wait gives
// the break a moment to open.
constexpr char kLongAbsence[] = "background\n wait 91\n foreground\n wait 0.1";

// Gives each test a launched game, and a scripted mediation if it asks for one.
class AdsInPlayTest : public GameTest {
 protected:
  // At level 2 with the tutorial done, where the lobby opens nothing by itself.
  void Start(bool scripted = false) {
    Launch();
    Progress().GameInfoPrefs.level = 2;
    // Both the current and the saved state are set, so that neither one brings the tutorial back.
    Progress().TutorialPrefs.curState = Progress().TutorialPrefs.saveState = TutState::Done;
    if (scripted) {
      // The replacement comes after Launch, so its initialized event is dispatched by hand to let
      // the boot scene move on.
      ads = ScriptedAds::Replace(Platform::Get().mediation);
      Play("wait 0.1");
      ads->initialized.Dispatch();
    }
    EnterRaceScene();
    Play("wait 2");
  }

  static int Coins() { return Progress().GameCurrencyPrefs.coin; }

  Ref<ScriptedAds> ads;
};

TEST_F(AdsInPlayTest, ComingBackAfterAWhileBringsABreakAnAdAndFiftyCoins) {
  Start();
  Play("background\n wait 60\n foreground\n wait 1");
  EXPECT_FALSE(IsActive("PopupAdsBreak"));

  Play(kLongAbsence);
  EXPECT_TRUE(IsActive("PopupAdsBreak"));
  // Play returns a record of what happened, here a single interstitial.
  EXPECT_EQ(Play("until PopupReward"), "ad interstitial\n");
  // The coins are in the wallet as soon as the reward shows; closing it later adds none.
  EXPECT_EQ(Coins(), 50);
  // Time stays stopped under the reward, and runs again only once that is closed.
  EXPECT_EQ(Time::Scale(), 0);
  Play("gone PopupAdsBreak");

  // The ad still counts as showing, so this is no new break.
  Play(kLongAbsence);
  EXPECT_FALSE(IsActive("PopupAdsBreak"));
  Play("tap PopupReward/ButtonClose\n gone PopupReward");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Coins(), 50);
}

TEST_F(AdsInPlayTest, ABreakWhoseAdIsGoneOrFailsEndsWithoutCoins) {
  Start(true);
  // In the first pass the ad disappears after the break has begun, so there is none to show. In
  // the second it is there but fails to display. Either way time must start again.
  for (const bool failsToDisplay : {false, true}) {
    ads->Fill(AdFormat::Interstitial);
    Play(kLongAbsence);
    EXPECT_EQ(Time::Scale(), 0);
    if (!failsToDisplay) ads->ready.clear();
    Play("gone PopupAdsBreak");
    if (failsToDisplay) ads->FailDisplay();

    EXPECT_EQ(Time::Scale(), 1) << failsToDisplay;
    EXPECT_FALSE(IsActive("PopupReward"));
    EXPECT_EQ(Coins(), 0);
  }
}

TEST_F(AdsInPlayTest, ABreakStrandsNeitherAnInputBlockNorAnOpenReward) {
  Start();
  bool continued = false;
  // The reward is nitro, so coins still at 0 afterwards show that the absence paid nothing. Its
  // continuation must run all the same.
  PopupReward::Show({{ItemType::Nitro, 1}}, 1, {World::Current(), [&] { continued = true; }});
  Play(kLongAbsence);
  Play("tap PopupReward/ButtonClose\n gone PopupReward");
  EXPECT_TRUE(continued);
  EXPECT_EQ(Coins(), 0);

  // This block is lifted by its own callback, so a break that lost the callback would leave it up
  // for good.
  PopupBlockOperation::Show(1, [] { PopupBlockOperation::Dismiss(); });
  Play(kLongAbsence);
  Play("tap PopupReward/ButtonClose\n gone PopupBlockOperation");
  EXPECT_EQ(Coins(), 50);
}

TEST_F(AdsInPlayTest, TheTutorialAndTheSecondNetworkEachPreventABreak) {
  Launch();
  // A new player is still in the tutorial here; a time scale of 1 after the absence shows that no
  // break began.
  Play("until PopupTutorial");
  Play(kLongAbsence);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(AdMediationManager::Instance().IsShowPopupAdsBreak(AdUnitKeys::interstitialID));

  Start();
  Progress().RemotePrefs.OnSecondAdNetwork = 1;
  Play(kLongAbsence);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsInPlayTest, NoBreakStartsTheGameAgainBehindAForcedUpdate) {
  // The update is forced once in a running race and once with a break's reward still open, where
  // closing the reward must not set time going again.
  for (const bool duringBreak : {false, true}) {
    Start();
    Play("press 0.5 0.7\n wait 2");
    if (duringBreak) Play(kLongAbsence);
    Progress().RemotePrefs.lst_version_need_force_update = {"all"};
    Platform::Get().settings.storeUpdateAvailable = true;
    ForceUpdateManager::Instance().CheckForceUpdate();
    Play("until PopupForceUpdate");
    if (duringBreak) Play("tap PopupReward/ButtonClose\n gone PopupReward");
    // Taken after the notice is up; game time must still be exactly this after another long
    // absence and five more seconds.
    const double gameTime = Time::Now();

    EXPECT_EQ(Play(kLongAbsence), "") << duringBreak;
    Play("wait 5");
    EXPECT_FALSE(IsActive("PopupReward")) << duringBreak;
    EXPECT_EQ(Time::Now(), gameTime) << duringBreak;
    EXPECT_TRUE(IsActive("PopupForceUpdate")) << duringBreak;
  }
}

TEST_F(AdsInPlayTest, AVideoInMidRaceStopsEveryCarUntilItIsWatchedAndClosed) {
  Start();
  Play("press 0.5 0.7\n wait 2");
  // The session would otherwise watch the video by itself, and the test needs to see the time
  // before it is closed.
  session->watchesAds = false;
  bool rewarded = false;
  Manager::Instance().ShowRewardedAd(AdUnitKeys::rewardedID,
                                     {World::Current(), [&] { rewarded = true; }});
  const double gameTime = Time::Now();
  const Vec3 rival = GamePlay::Instance->carComputers.at(0)->GetObject().Position();

  // The close button is not yet there after 4.5 seconds, so the tap that follows has to wait for
  // it.
  Play("wait 4.5");
  EXPECT_FALSE(IsActive("AdCard/ButtonClose"));
  Play("tap AdCard/ButtonClose");
  EXPECT_EQ(Time::Now(), gameTime);
  // It is drawn up to a step behind where it is.
  EXPECT_LT(glm::distance(GamePlay::Instance->carComputers.at(0)->GetObject().Position(), rival),
            1.5f);
  EXPECT_FALSE(rewarded);

  // The reward comes shortly after the close, not within the tap itself.
  Play("wait 0.1");
  EXPECT_TRUE(rewarded);
  EXPECT_FALSE(IsActive("AdCard") || IsActive("PopupAdsBreak"));
}

TEST_F(AdsInPlayTest, TheBannerCoversNoButtonAndGivesItsRoomBackWhenRemoved) {
  Start();
  // Screen y grows upwards, so a button clears the banner when its lower edge is at or above the
  // banner's top. Half a unit is allowed for rounding.
  const float bannerTop = ui::ScreenBoxOf(session->WaitFor("Banner/Box")).max.y;
  for (const Ref<ui::Button>& button : World::Root().GetAllInChildren<ui::Button>()) {
    if (!button->IsActive()) continue;
    EXPECT_GE(ui::ScreenBoxOf(button->GetObject()).min.y, bannerTop - 0.5f)
        << button->GetObject().Path();
  }

  Progress().GameNoAdsPrefs.SetRemoveBanner();
  EXPECT_FALSE(IsActive("Banner"));
  // The inset is the room the interface keeps free at the bottom for the banner.
  EXPECT_EQ(ui::Interface::Get().bottomInset, 0);
}

TEST_F(AdsInPlayTest, WithoutAdsNothingShowsAndAVideoIsRefused) {
  // Set before Start, because the launch reads the options.
  options.settings.adsAvailable = false;
  Start();
  // The reward callback fails the test if it runs at all.
  Manager::Instance().ShowRewardedAd(AdUnitKeys::rewardedID, [] { ADD_FAILURE(); });
  EXPECT_EQ(TextOf("PopupNotification"), "Video not available!");
  EXPECT_EQ(Play(kLongAbsence), "");
  EXPECT_FALSE(IsActive("Banner") || IsActive("PopupAdsBreak"));
}

}  // namespace
}  // namespace Ostrel
