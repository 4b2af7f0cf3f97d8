/*
 * Checks how settings are read from a JSON file, what is said when they are wrong, and that the
 * local analytics log stays bounded. Files go to a temporary folder, which also becomes the
 * device's data folder for the log.
 */
#include "platform/platform.h"

#include <gmock/gmock.h>

#include "engine/os/device.h"
#include "platform/local/analytics_file.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

using testing::HasSubstr;

using PlatformTest = WorldTest;

TEST(Settings, ReadsWhatIsGivenAndKeepsTheRest) {
  const TempFolder folder;
  const Settings settings = Settings::Load(folder.Write("config.json", R"({
      "content_url": "https://example.com/maps", "network_country": "", "ads_available": false})"));

  // A slash is added to a content address that lacks one.
  EXPECT_EQ(settings.contentUrl, "https://example.com/maps/");
  EXPECT_EQ(settings.networkCountry, "");
  EXPECT_FALSE(settings.adsAvailable);
  EXPECT_EQ(settings.remoteConfigUrl, "");
}

// The cases are a plain http address, a wrong type, a misspelt name, broken JSON and a list in
// place of an object. The broken one has no name to report, and its message must still leave out
// the value it stopped in.
TEST(Settings, SaysWhatIsWrongWithoutRepeatingAKey) {
  const struct {
    const char* config;
    const char* complaint;
  } cases[] = {{R"({"content_url": "http://example.com/"})", "content_url: expected an https"},
               {R"({"ads_available": "no"})", "ads_available"},
               {R"({"ad_sdk_kye": "secret"})", "ad_sdk_kye: there is no such setting"},
               {R"({"ad_sdk_key": "secret)", "config.json"},
               {"[]", "config.json"}};
  const TempFolder folder;
  for (const auto& c : cases) {
    EXPECT_THAT([&] { Settings::Load(folder.Write("config.json", c.config)); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr(c.complaint), testing::Not(HasSubstr("secret")))));
  }
}

// The values alone come to 200 times 10,000 bytes, about 2 MB. Calling value() on both files
// demands that the log has rolled over, and the newest entry must be in the current one.
TEST_F(PlatformTest, TheAnalyticsFileStaysBounded) {
  const TempFolder folder;
  Device::Get().UseDataFolder(folder.GetPath());
  for (int i = 0; i < 200; ++i) {
    Platform::Get().analytics->SetUserProperty(std::to_string(i), std::string(10'000, 'x'));
  }

  for (const char* name : {"analytics.jsonl", "analytics.jsonl.1"}) {
    EXPECT_LE(ReadFile(folder / name).value().size(), AnalyticsFile::kMaxBytes);
  }
  EXPECT_THAT(*ReadFile(folder / "analytics.jsonl"), HasSubstr(R"({"property":"199")"));
}

}  // namespace
}  // namespace Ostrel
