/*
 * Follows the launch from the boot scene to the race scene under different answers from the ad
 * SDK, the store and the remote settings. A local test server supplies the settings, and a counter
 * on OnRemoteCompleted tells whether they were taken in. Options are set before the game starts,
 * since the launch reads them.
 */
#include <gmock/gmock.h>

#include "engine/os/device.h"
#include "engine/scene/scenes.h"
#include "data/events.h"
#include "screens/loading/popup_first_loading.h"
#include "app/version.h"
#include "support/game_test.h"
#include "support/scripted_ads.h"
#include "support/test_server.h"

namespace Ostrel {
namespace {

using Manner = TestServer::Manner;

// Points every launch at the local server and counts how often remote settings complete.
class LaunchTest : public GameTest {
 protected:
  LaunchTest() {
    options.settings.remoteConfigUrl = server.Url("/remote");
    Framework::Server::Get<OnRemoteCompleted>().AddListener({listener, [this] { ++completions; }});
  }

  TestServer server;
  Tracked listener;
  int completions = 0;
};

TEST_F(LaunchTest, TheBootSceneWaitsForTheAdSdkAndTheLoadingScreenForFourSeconds) {
  Launch();
  ScriptedAds& ads = ScriptedAds::Replace(Platform::Get().mediation);
  // Far longer than the loading screen needs, so it is the missing SDK event that holds the boot
  // scene.
  Play("wait 20");
  EXPECT_EQ(Scenes::ActiveName(), SceneKeys::Boot);

  ads.initialized.Dispatch();
  // The checks at 3.9 and 4.1 seconds lie on either side of the four-second loading time.
  Play("until PopupFirstLoading\n wait 3.9");
  EXPECT_EQ(Scenes::ActiveName(), SceneKeys::FirstScene);
  Play("wait 0.2");
  EXPECT_EQ(Scenes::ActiveName(), SceneKeys::GamePlay);
}

TEST_F(LaunchTest, RemoteValuesArriveOnceAndChooseTheAdAtLaunch) {
  server.Serve("/remote", R"({"time_inter_trap": 7, "OnSecondAdNetwork": 1})");
  // Six seconds cover the loading. Leaving and coming back must not fetch the settings again,
  // which the two counts of 1 below confirm.
  EXPECT_EQ(Play("wait 6\n background\n foreground\n wait 1"), "ad interstitial\n");

  EXPECT_EQ(Scenes::ActiveName(), SceneKeys::GamePlay);
  EXPECT_EQ(Progress().RemotePrefs.time_inter_trap, 7);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(LaunchTest, AForcedUpdateStopsTheLaunchAndLeadsToTheStore) {
  // Doubled braces are fmt's escape for single ones; only the pair inside the quotes takes the
  // version.
  server.Serve("/remote", fmt::format(R"({{"lst_version_need_force_update": )"
                                      R"({{"lst_version_name": ["{}"]}}}})",
                                      GameVersion()));
  options.settings.storeUpdateAvailable = true;
  // The loading time is long past after twenty seconds, yet the race scene stays held because the
  // update is active.
  Play("until PopupForceUpdate\n wait 20");
  EXPECT_EQ(Scenes::ActiveName(), SceneKeys::FirstScene);

  Play("tap PopupForceUpdate/ButtonForceUpdate");
  EXPECT_TRUE(log.Contains("market://details?id=com.ostrel.racer"));
  EXPECT_TRUE(session->HasQuit());
}

TEST_F(LaunchTest, AnUpdateForcedBeforeTheAdSdkHasStartedShowsItsNoticeAfterwards) {
  server.Serve("/remote", R"({"lst_version_need_force_update": {"lst_version_name": ["all"]}})");
  options.settings.storeUpdateAvailable = true;
  Launch();
  ScriptedAds& ads = ScriptedAds::Replace(Platform::Get().mediation);
  // Time for the settings and the store to answer while the boot scene is still up, where the
  // notice has to wait.
  Play("wait 1");
  ads.initialized.Dispatch();

  Play("tap PopupForceUpdate/ButtonForceUpdate");
  EXPECT_TRUE(session->HasQuit());
}

TEST_F(LaunchTest, AnAdBreakInTheLastFrameOfLoadingLeavesTheGamePlayable) {
  options.settings.remoteConfigUrl.clear();
  Play("until PopupFirstLoading");
  // Four seconds at 60 steps make 240 steps, so the loop below ends when at most 1.5 of them are
  // left, at a fill of about 0.994.
  const Ref<ui::Image> bar = PopupFirstLoading::Instance->imgProgress;
  while (bar->fill < 1 - 1.5f / (4 * 60)) Play("wait 0.01");

  // The break begins just before the race scene would be entered; reaching home shows that the
  // launch still went through.
  EXPECT_EQ(Play("background\n wait 91\n foreground\n wait 0.1\n home"), "ad interstitial\n");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LaunchTest, ABadServerDelaysNeitherPlayNorQuitting) {
  server.Serve("/rubbish", "<html>\xff\xfe");
  server.Serve("/list", "[1, 2]");
  server.Serve("/cut", R"({"time_inter_trap": 7})", Manner::CutShort);
  server.Serve("/stalled", "", Manner::Stalled);
  // A dead address, a missing page, a body cut short, bytes that are not JSON, JSON that is not an
  // object, and a server that stalls.
  for (const std::string& url :
       {TestServer::DeadUrl(), server.Url("/missing"), server.Url("/cut"), server.Url("/rubbish"),
        server.Url("/list"), server.Url("/stalled")}) {
    // Made anew in each pass, so a failure logged for one address can't count for the next.
    const Log::Capture thisLaunch;
    const bool stalls = url.ends_with("stalled");
    options.settings.remoteConfigUrl = url;
    Relaunch();
    if (stalls) session->webPatience = 0.1;
    Play("wait 4.2");

    EXPECT_EQ(Scenes::ActiveName(), SceneKeys::GamePlay) << url;
    // The value stays 60 even for the cut body, whose readable part says 7.
    EXPECT_EQ(Progress().RemotePrefs.time_inter_trap, 60) << url;
    // The stalled request has not failed yet at this point, so it is the one case without the log
    // line.
    EXPECT_EQ(thisLaunch.Contains("Fetch Remote Config: Failed"), !stalls) << url;
  }
  Quit();
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace Ostrel
