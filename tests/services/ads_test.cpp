/*
 * Runs the ad services against scripted networks that load, show, close or fail on command. It
 * checks when an interstitial may appear, when a reward or callback is given, how failed loads are
 * retried and which banner is visible. Two kinds of time matter: the interval between
 * interstitials is moved on by passing real time, while retries and the delay after a video are
 * run through frame by frame. Each scripted network has to be in place before the service that
 * uses it first runs.
 */
#include <gmock/gmock.h>

#include "data/events.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/app_open_ads_manager.h"
#include "services/ads/banner_manager.h"
#include "services/manager.h"
#include "services/screen_openers.h"
#include "support/data_test.h"
#include "support/scripted_ads.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;
using enum AdFormat;

class AdsTest : public DataTest {
 protected:
  AdsTest() {
    Platform::Get().settings.networkCountry = "us";
    // The services start up in these frames; the fills after them leave one interstitial and one
    // video ready for each test.
    RunFrames();
    network.Fill(Interstitial);
    network.Fill(Rewarded);
  }

  void PassRealTime(float seconds) {
    world.PassRealTime(seconds);
    RunFrames();
  }

  // Whether the placement showed an interstitial, which is then closed and replaced.
  bool Shows(void (Manager::*placement)(const std::string&, Action<>)) {
    const size_t before = network.shown.size();
    (manager.*placement)(AdUnitKeys::interstitialID, nullptr);
    // A refusal leaves the loaded ad in place, so the next call can still show it.
    if (network.shown.size() == before) return false;
    network.Close();
    RunFrames();
    network.Fill(Interstitial);
    return true;
  }

  static constexpr auto kGameOver = &Manager::ShowInterstitialAd;
  static constexpr auto kTrap = &Manager::ShowInterstitialAdCollisionToTrap;
  static constexpr auto kDefault = &Manager::ShowInterstitialAdDefault;

  // Members are initialised in the order they are declared, so the scripted network is installed
  // before the two instances below are fetched.
  ScriptedAds& network = ScriptedAds::Replace(Platform::Get().mediation);
  AdMediationManager& ads = AdMediationManager::Instance();
  Manager& manager = Manager::Instance();
  int completions = 0;
  Action<> count{world, [this] { ++completions; }};
};

TEST_F(AdsTest, EachGateStopsAnInterstitialWithoutSpendingTheInterval) {
  // 100 s is past the 90 s the first interstitial needs, so the clock can't be what refuses the
  // calls below.
  PassRealTime(100);
  Progress().RemotePrefs.level_show_inter = 3;
  Progress().GameInfoPrefs.level = 2;
  EXPECT_FALSE(Shows(kGameOver));

  Progress().GameInfoPrefs.level = 3;
  Progress().GameNoAdsPrefs.isRemoveInter = true;
  EXPECT_FALSE(Shows(kGameOver));
  // A player who removed the ads is refused silently. The message is logged when no ad is ready.
  EXPECT_FALSE(log.Contains("insterstitial failed"));

  Progress().GameNoAdsPrefs.isRemoveInter = false;
  network.ready.clear();
  EXPECT_FALSE(Shows(kGameOver));
  EXPECT_TRUE(log.Contains("insterstitial failed"));

  network.Fill(Interstitial);
  // No time has passed since the first refusal, so this would fail if any of them had restarted
  // the interval.
  EXPECT_TRUE(Shows(kGameOver));
}

TEST_F(AdsTest, AllPlacementsShareOneClock) {
  PassRealTime(89);
  EXPECT_FALSE(Shows(kGameOver));
  PassRealTime(1);
  // The first one needs 89 + 1 = 90 s. The later ones are allowed 60 s after the ad before them,
  // whichever placement showed it.
  EXPECT_TRUE(Shows(kGameOver));

  PassRealTime(59);
  EXPECT_FALSE(Shows(kTrap));
  EXPECT_FALSE(Shows(kDefault));
  PassRealTime(1);
  EXPECT_TRUE(Shows(kTrap));

  PassRealTime(59);
  manager.ShowRewardedAd(AdUnitKeys::rewardedID, count);
  network.Close();
  RunFrames();
  PassRealTime(59);
  // Closing the video restarted the clock. Counted from the last interstitial, 59 + 59 = 118 s
  // would have been plenty.
  EXPECT_FALSE(Shows(kDefault));
  PassRealTime(1);
  EXPECT_TRUE(Shows(kDefault));
}

TEST_F(AdsTest, AVideoRewardsOnceWhenItClosesAndCountsAsShowingFiveSecondsMore) {
  manager.ShowRewardedAd(AdUnitKeys::rewardedID, count);
  RunSeconds(10);
  EXPECT_EQ(completions, 0);

  network.Close();
  // A second close report must not give a second reward.
  network.Close();
  RunSeconds(4.9f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(network.loads.back().unit, AdUnitKeys::rewardedID);
  EXPECT_TRUE(ads.adsIsShowing);
  // 4.9 + 0.2 = 5.1 s, just past the five seconds for which the video still counts as showing.
  RunSeconds(0.2f);
  EXPECT_FALSE(ads.adsIsShowing);
}

TEST_F(AdsTest, AVideoThatFailsOrIsMissingGivesNoReward) {
  std::string toast;
  ScreenOpeners::Get().notification = {world, [&](const std::string& text) { toast = text; }};
  network.loads.clear();

  manager.ShowRewardedAd(AdUnitKeys::rewardedID, count);
  network.FailDisplay();
  EXPECT_FALSE(ads.adsIsShowing);
  // The failed display asks for one replacement. It isn't filled, so the next request finds no
  // video and shows the toast.
  EXPECT_EQ(network.loads.size(), 1u);

  manager.ShowRewardedAd(AdUnitKeys::rewardedID, count);
  EXPECT_EQ(toast, "Video not available!");
  PassRealTime(100);
  // Neither failure may leave the manager believing an ad is on screen, or this would be refused.
  EXPECT_TRUE(Shows(kGameOver));
  EXPECT_EQ(completions, 0);
}

TEST_F(AdsTest, FailedLoadsWaitTwiceAsLongEachTimeUpToAMinute) {
  const auto secondsToRetry = [this] {
    const double failedAt = Time::Now();
    network.FailLoad(Rewarded);
    // Old loads are dropped so that the loop below waits for the retry itself.
    network.loads.clear();
    while (network.loads.empty()) RunFrames();
    return std::lround(network.loads[0].gameTime - failedAt);
  };
  // The wait doubles from 2 s and stays at 64 s. A successful load resets it, so the next failure
  // waits 2 s again.
  for (const int expected : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(secondsToRetry(), expected);
  network.Fill(Rewarded);
  EXPECT_EQ(secondsToRetry(), 2);
}

TEST_F(AdsTest, TheAppOpenAdAlwaysCallsBack) {
  ads.ShowOpenAds(count);
  EXPECT_EQ(completions, 1);

  network.Fill(AppOpen);
  ads.ShowOpenAds(count);
  EXPECT_EQ(completions, 1);
  network.Close();
  EXPECT_EQ(completions, 2);

  network.Fill(AppOpen);
  ads.ShowOpenAds(count);
  network.FailDisplay();
  EXPECT_EQ(completions, 3);

  network.Fill(AppOpen);
  Progress().GameNoAdsPrefs.isRemoveInter = true;
  ads.ShowOpenAds(count);
  EXPECT_EQ(completions, 4);
  // Counts the ad that closed and the one that failed to display. The calls with nothing loaded
  // and with ads removed never reached the network.
  EXPECT_EQ(network.shown.size(), 2u);
}

TEST_F(AdsTest, TheSecondNetworkTriesEachUnitThreeTimesAndShowsWhatLoaded) {
  ScriptedAds& second = ScriptedAds::Replace(Platform::Get().secondAdNetwork);
  AppOpenAdsManager& holder = AppOpenAdsManager::Instance();
  std::vector<bool> answers;
  const Action<bool> note{world, [&](bool shown) { answers.push_back(shown); }};
  RunFrames();
  RemotePrefs& remote = Progress().RemotePrefs;
  remote.OnSecondAdNetwork = 1;
  remote.open_ads_ids = {"a", "b"};
  remote.open_ads_interstitial_ids = {"x", "y"};
  // The unit lists must be filled in before this event, which starts the loading.
  Framework::Server::Get<OnRemoteCompleted>().Dispatch();

  for (int i = 0; i < 2; ++i) second.FailLoad(Interstitial);
  for (int i = 0; i < 3; ++i) second.FailLoad(AppOpen);
  std::string tried;
  for (const auto& load : second.loads) tried += load.unit;
  // The first loads are a and x. Interstitials move on after one failure, so x is followed by y
  // and then nothing. App-open unit a is loaded three times in all before b.
  EXPECT_EQ(tried, "axyaab");

  holder.ShowOpenAds(note);
  second.Fill(AppOpen);
  holder.ShowOpenAds(note);
  holder.ShowOpenAds(note);
  EXPECT_EQ(second.shown.at(0).unit, "b");
  second.Close();
  second.Close();
  // The first call has nothing loaded and the third comes while an ad is open, so both get false
  // at once. The second gets its true when the ad closes, and the repeated close adds no answer.
  EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(AdsTest, TheBannerSlotShowsOneBannerOrNone) {
  auto& slot = Spawn<BannerManager>();
  slot.objBanner = Object::Create("Banner");
  slot.objBannerBox = Object::Create("Box");
  slot.objButtonNoAdsSmall = Object::Create("NoAds");
  // The slot's objects are assigned before its first frame runs.
  RunFrames();
  const struct {
    bool trick;
    int secondNetwork;
    bool own;
  } cases[] = {
      {false, 0, false}, {true, 0, false}, {false, 1, false}, {true, 2, false}, {true, 1, true}};
  for (const auto& c : cases) {
    Progress().RemotePrefs.enable_trick_native_ads = c.trick;
    Progress().RemotePrefs.OnSecondAdNetwork = c.secondNetwork;
    // Makes the slot read the changed settings again. Its own banner needs both the trick and a
    // second network value of 1; in the other cases the mediated banner is shown.
    Framework::Server::Get<OnPackageChanged>().Dispatch(PackageType::NoAds_2);
    EXPECT_EQ(slot.objBanner->IsActiveSelf(), c.own);
    EXPECT_EQ(slot.objButtonNoAdsSmall->IsActiveSelf(), c.own);
    EXPECT_EQ(network.bannerVisible, !c.own);
  }
  Progress().GameNoAdsPrefs.SetRemoveBanner();
  EXPECT_FALSE(slot.objBanner->IsActiveSelf() || slot.objBannerBox->IsActiveSelf());
  EXPECT_FALSE(network.bannerVisible);
}

}  // namespace
}  // namespace Ostrel
