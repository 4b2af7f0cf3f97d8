/*
 * Tests the analytics queue, the copying of remote settings into preferences and the forced-update
 * notice. Events go in through AnalyticsManager, leave as simulated time runs, and are read back
 * from a file in a temporary folder or counted by a replacement service. Remote settings go from a
 * JSON answer through Copied into a RemotePrefs. The update check takes its version list from the
 * progress and the store's state from the platform settings.
 */
#include <limits>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/local/web_remote_settings.h"
#include "platform/platform.h"
#include "framework/storage/archive.h"
#include "services/ads/tracking_revenue_connector.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/remote_values.h"
#include "services/screen_openers.h"
#include "services/startup/force_update_manager.h"
#include "support/data_test.h"
#include "support/temp_folder.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public DataTest {
 protected:
  // Members are built before this body runs, so the temporary folder already exists when its path
  // is handed over.
  AnalyticsTest() { Device::Get().UseDataFolder(folder.GetPath()); }

  // Each line of the file is one JSON item. A file that cannot be read counts as empty text, so
  // the result is then an empty vector.
  std::vector<Json> Sent() const {
    std::vector<Json> items;
    std::istringstream lines(ReadFile(folder / "analytics.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) items.push_back(Json::Parse(line));
    return items;
  }

  std::vector<std::string> SentNames() const {
    std::vector<std::string> names;
    for (const Json& item : Sent()) names.push_back(*item.GetMembers()[0].value.AsString());
    return names;
  }

  // The version list is preset to "local", so a test can tell a list that was left alone from one
  // replaced by an empty one.
  static RemotePrefs Copied(std::string_view serverAnswer) {
    WebRemoteSettings remote(Platform::Get().settings);
    EXPECT_TRUE(remote.Accept(serverAnswer));
    remote.Activate();
    RemotePrefs prefs;
    prefs.lst_version_need_force_update = {"local"};
    CopyRemoteValues(remote, prefs);
    return prefs;
  }

  TempFolder folder;
  AnalyticsManager& analytics = AnalyticsManager::Instance();
};

TEST_F(AnalyticsTest, SendsOneItemEveryTwoSecondsOfGameTimeByPriority) {
  Progress().RemotePrefs.ad_impression_multiply_2 = 4;
  analytics.LogEvent_iap_show(ProductName::vip_pack, IAPStatusShow::automatic,
                              IAPPoint::popup_vip_pack);
  analytics.LogEvent_Inter_Network("first");
  analytics.LogEvent_Reward_Network("second");
  analytics.LogEventProperties_Level(7);
  TrackingRevenueConnector::SendRevenue_ToAnalytics({.revenue = 0.25});

  // 1.9 s is too short for a send, and ten seconds at time scale 0 add no game time. Another 2.5 s
  // makes 4.4 s, past the marks at 2 s and 4 s, hence two items.
  RunSeconds(1.9f);
  Time::SetScale(0);
  RunSeconds(10);
  EXPECT_THAT(Sent(), IsEmpty());
  Time::SetScale(1);
  RunSeconds(2.5f);
  EXPECT_EQ(Sent().size(), 2u);

  // Seven items are left and need 14 s more. The revenue was logged last but comes out first,
  // while iap_show, logged first, comes out last.
  RunSeconds(30);
  ASSERT_THAT(SentNames(),
              ElementsAre("ad_impression", "ad_impression_1", "ad_impression_2", "ad_impression_3",
                          "ad_impression_4", "level", "first", "second", "iap_show"));
  // Item 2 is ad_impression_2, whose value is the revenue times its multiplier: 0.25 * 4 = 1.0.
  EXPECT_EQ(Sent()[2]["parameters"],
            Json::Parse(R"({"ad_platform":"Android","value":1.0,"currency":"USD"})"));
  EXPECT_EQ(Sent()[5]["value"], Json("7"));
  EXPECT_EQ(Sent()[8]["parameters"].Dump(),
            R"({"status_show":"auto","product_name":"vip_pack","point":"popup_vip_pack"})");
}

TEST_F(AnalyticsTest, SendsNothingBeforeTheDependencyCheckAnswersAndEverythingAfter) {
  struct SlowService : Analytics {
    // Keeps the callback instead of calling it, so the test decides when the check ends.
    void CheckDependencies(Action<const std::optional<std::string>&> onChecked) override {
      answer = onChecked;
    }
    void LogEvent(const std::string&, std::span<const AnalyticsParameter>) override { ++sent; }
    void SetUserProperty(const std::string&, const std::string&) override {}

    Action<const std::optional<std::string>&> answer;
    int sent = 0;
  };
  Platform::Get().analytics = std::make_unique<SlowService>();
  auto& service = static_cast<SlowService&>(*Platform::Get().analytics);
  analytics.LogEvent_Level(1);
  RunSeconds(10);
  EXPECT_EQ(service.sent, 0);

  // An answer that carries an error still releases the waiting event, but no remote fetch is
  // logged after it.
  service.answer("UpdateRequired");
  RunSeconds(3);
  EXPECT_EQ(service.sent, 1);
  EXPECT_TRUE(log.Contains("UpdateRequired"));
  EXPECT_FALSE(log.Contains("Fetch Remote Config"));
}

// Whole-number settings drop the fraction (30.9 gives 30) and stop at the largest int, while a
// huge negative one falls back to 90. A multiplier that is negative or too big for a float becomes
// 1. Numbers missing from the answer give 0, but the missing version list keeps "local".
TEST_F(AnalyticsTest, RemoteNumbersAreTruncatedMendedAndZeroWhenUndefined) {
  const RemotePrefs prefs = Copied(R"({
      "enable_trick_native_ads": "true", "time_inter_gameover": 30.9, "level_show_inter": "5",
      "time_inter_trap": 99999999999, "time_inter_ad_break": -1e300, "OnSecondAdNetwork": [1],
      "ad_impression_multiply_1": 0.5, "ad_impression_multiply_2": 1e300,
      "ad_impression_multiply_4": -5})");

  EXPECT_TRUE(prefs.enable_trick_native_ads);
  EXPECT_EQ(prefs.time_inter_gameover, 30);
  EXPECT_EQ(prefs.level_show_inter, 5);
  EXPECT_EQ(prefs.time_inter_trap, std::numeric_limits<int>::max());
  EXPECT_EQ(prefs.time_inter_ad_break, 90);
  EXPECT_EQ(prefs.OnSecondAdNetwork, 0);
  EXPECT_EQ(prefs.time_inter_default, 0);
  EXPECT_EQ(prefs.ad_impression_multiply_1, 0.5f);
  EXPECT_EQ(prefs.ad_impression_multiply_2, 1);
  EXPECT_EQ(prefs.ad_impression_multiply_3, 0);
  EXPECT_EQ(prefs.ad_impression_multiply_4, 1);
  EXPECT_THAT(prefs.lst_version_need_force_update, ElementsAre("local"));
}

// As the record is saved, which tells -0 from 0.
TEST_F(AnalyticsTest, ARemoteValueThatNoRuleCanUseTakesItsDefaultAndAnUndefinedOneIsZero) {
  const struct {
    const char* answer;
    const char* member;
    const char* saved;
  } cases[] = {
      {R"("ad_impression_multiply_1": "NaN")", "ad_impression_multiply_1", "1.0"},
      {R"("ad_impression_multiply_1": true)", "ad_impression_multiply_1", "1.0"},
      {R"("ad_impression_multiply_1": "1e999")", "ad_impression_multiply_1", "1.0"},
      {R"("ad_impression_multiply_1": -0.0)", "ad_impression_multiply_1", "0.0"},
      {R"("time_inter_default": -5)", "time_inter_default", "60"},
      {R"("time_inter_default": 0)", "time_inter_default", "0"},
      {R"("level_show_inter": 5)", "time_inter_default", "0"},
      {R"("level_show_inter": 5)", "ad_impression_multiply_1", "0.0"},
      {R"("enable_trick_native_ads": "yes")", "enable_trick_native_ads", "false"},
  };
  for (const auto& c : cases) {
    // Doubled braces print as single ones, so the case with -5 becomes the object
    // {"time_inter_default": -5}.
    RemotePrefs prefs = Copied(fmt::format("{{{}}}", c.answer));
    EXPECT_EQ(Framework::Archive::Write(prefs)[c.member].Dump(), c.saved) << c.answer;
  }
}

TEST_F(AnalyticsTest, ARemoteListIsTakenOnlyWhenWellFormedAndOfTheRightLength) {
  // A list may arrive as an object or as a string that holds JSON. An empty version list is
  // accepted and replaces "local".
  const RemotePrefs taken = Copied(R"({
      "ads_native_ids": "{\"ads_ids\": [\"a\", \"b\"]}", "open_ads_ids": {"ads_ids": ["c"]},
      "lst_version_need_force_update": {"lst_version_name": []}})");
  EXPECT_THAT(taken.ads_native_ids, ElementsAre("a", "b"));
  EXPECT_THAT(taken.open_ads_ids, ElementsAre("c"));
  EXPECT_THAT(taken.lst_version_need_force_update, IsEmpty());
  EXPECT_THAT(log.Errors(), IsEmpty());

  // All four lists are refused: three ids where two were taken, none where one was taken, a number
  // in place of a string, and broken JSON. The multiplier after them is still read. The first
  // answer logged no errors, so both errors counted below come from this one.
  const RemotePrefs left = Copied(R"({
      "ads_native_ids": {"ads_ids": ["a", "b", "c"]}, "open_ads_ids": {"ads_ids": []},
      "open_ads_interstitial_ids": {"ads_ids": [1]}, "lst_version_need_force_update": "{oops",
      "ad_impression_multiply_4": 2})");
  EXPECT_THAT(left.ads_native_ids, IsEmpty());
  EXPECT_EQ(left.open_ads_ids, AdsKeys::openAdsID);
  EXPECT_EQ(left.open_ads_interstitial_ids, AdsKeys::openAdsInterstitialID);
  EXPECT_THAT(left.lst_version_need_force_update, ElementsAre("local"));
  EXPECT_EQ(left.ad_impression_multiply_4, 2);
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(AnalyticsTest, AnUpdateIsForcedOnAListedVersionWhenTheStoreHasOne) {
  // White space round an entry is ignored, but the version must match whole: "1.2.30" does not
  // match 1.2.3. Lower-case "all" matches, "ALL" does not, and two matching entries still give one
  // notice.
  const struct {
    std::vector<std::string> versions;
    bool storeHasUpdate;
    int notices;
  } cases[] = {{{" 1.2.3\n"}, true, 1},
               {{"", " ", "1.2.30", "ALL"}, true, 0},
               {{"0.9", "all"}, true, 1},
               {{"all", "1.2.3"}, true, 1},
               {{"1.2.3"}, false, 0}};
  Device::Get().appVersion = "1.2.3";
  int notices = 0;
  ScreenOpeners::Get().forceUpdate = {world, [&](const Action<>&) { ++notices; }};
  for (const auto& c : cases) {
    notices = 0;
    Progress().RemotePrefs.lst_version_need_force_update = c.versions;
    Platform::Get().settings.storeUpdateAvailable = c.storeHasUpdate;
    ForceUpdateManager::Instance().CheckForceUpdate();
    RunFrames(2);
    // The message reads the last version, so no case may have an empty list.
    EXPECT_EQ(notices, c.notices) << c.versions.back();
  }
}

}  // namespace
}  // namespace Ostrel
