/*
 * Runs the game against a local test server to check how maps for later levels are listed,
 * fetched, cached and raced. A test offers a map list and a bundle, launches at some level, and
 * then looks at the log, the cached files, the server's request counts and the length of the road
 * that gets built. Launching at level 20 is what sets off the fetch of map 21. When that map can't
 * be had or can't be raced, the built-in map takes its place, which shows as an equal road length.
 */
#include "race/maps/map_manager.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "race/flow/game_play.h"
#include "race/track/map.h"
#include "race/track/track_plan.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace Ostrel {
namespace {

using Manner = TestServer::Manner;
using testing::Contains;
using testing::HasSubstr;

// Cached files that a reader must never take in whole: one too large for memory, one that never
// ends, and one that is no file at all.
void MakeSparse(const Path& path) {
  ASSERT_FALSE(ReplaceFile(path, ""));
  // Growing the file by resizing writes no data, so a size of 2^40 bytes costs next to no disk
  // space on file systems that keep holes.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 40);
}
// Opening a pipe to read waits for a writer, and none ever comes here, so a reader has to look at
// the kind of file before it opens it.
void MakePipe(const Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }
void MakeFolder(const Path& path) { std::filesystem::create_directory(path); }

// A plain straight, known from any built-in map by its length.
std::string Track(std::string_view stretch = R"({"length": 600})") {
  return fmt::format(R"({{"name": "Trial", "theme": "coast", "stretches": [{0}, {0}, {0}]}})",
                     stretch);
}

class MapManagerTest : public GameTest {
 protected:
  MapManagerTest() {
    options.settings.contentUrl = server.Url();
    Offer("1.0.0", Track());
  }

  // Replaces both the list and the bundle, so a later call stands for a new release on the server.
  // The manner applies to the bundle alone; the list always arrives whole.
  void Offer(std::string version, std::string bundle, Manner manner = Manner::Whole) {
    server.Serve("/metadata.json", WriteMapList({{21, "map_21", "remote", kName, version}}));
    server.Serve("/map_21.bundle", std::move(bundle), manner);
  }

  // The level and the finished tutorial are set after the relaunch and before the race scene is
  // entered. The short wait gives the web requests frames in which to finish.
  void LaunchAt(int level) {
    Relaunch();
    Progress().GameInfoPrefs.level = level;
    Progress().TutorialPrefs.curState = Progress().TutorialPrefs.saveState = TutState::Done;
    EnterRaceScene();
    Play("wait 0.1");
  }

  static float RoadLength(const Map& map) { return map.roadSpline->GetSpline().Length(); }

  // Of the race that the game builds at that level.
  float RacedLength(int level) {
    // InitGame builds the race anew for the level just set, and that also starts the fetch for the
    // level after it.
    Progress().GameInfoPrefs.level = level;
    GamePlay::Instance->InitGame(false);
    Play("wait 0.1");
    return RoadLength(*GamePlay::Instance->map);
  }

  std::optional<std::string> Cached(std::string_view suffix = "") const {
    return ReadFile(options.dataFolder / fmt::format("{}{}", kName, suffix));
  }

  int Downloads() const { return server.RequestsFor("/map_21.bundle"); }

  static constexpr char kName[] = "map_21.bundle";
  TestServer server;
};

TEST_F(MapManagerTest, OfflineTheLevelsWrapRoundTheBuiltInMaps) {
  options.settings.contentUrl = TestServer::DeadUrl();
  LaunchAt(20);
  EXPECT_TRUE(log.Contains("MapManager: Lỗi tải metadata: "));
  EXPECT_TRUE(log.Contains("MapManager: Load map kế: 21MapList: 0"));
  // Past the 20 built-in maps the expected map is level % 20 + 1, so 21 gives 2 and 40 gives 1.
  // Level 20 still has its own map, where the same sum would give 1.
  EXPECT_EQ(RacedLength(21), RacedLength(2));
  EXPECT_EQ(RacedLength(40), RacedLength(1));
  EXPECT_NE(RacedLength(20), RacedLength(1));
}

TEST_F(MapManagerTest, TheNextLevelIsFetchedDuringThisOneAndRaced) {
  Offer("1.0.0", ReadFile(ProgramFolder() / "content" / kName).value());
  LaunchAt(20);
  EXPECT_EQ(Cached(".version"), "1.0.0");
  EXPECT_TRUE(log.Contains("MapManager: Map map_21 đã được tải về thành công!"));

  // Finishing level 20 moves the game on to 21, so the second drive is on the map fetched during
  // the first race.
  Play("home\n drive\n home");
  EXPECT_THAT(Play("drive"), HasSubstr("race level=21"));
  const float downloaded = RoadLength(*GamePlay::Instance->map);
  Play("home");
  // Without the download, level 21 would be raced on built-in map 2, so a different length shows
  // that the bundle was used.
  EXPECT_NE(downloaded, RacedLength(2));
}

TEST_F(MapManagerTest, OnlyANewVersionIsFetchedAgain) {
  LaunchAt(20);
  const float first = RacedLength(21);
  LaunchAt(20);
  EXPECT_EQ(Downloads(), 1);

  // The trailing space alone makes this a new version: the text is compared as it stands, not as a
  // number. The new road is 3 * 500 against 3 * 600, hence 300 shorter.
  Offer("1.0.0 ", Track(R"({"length": 500})"));
  LaunchAt(20);
  EXPECT_EQ(Downloads(), 2);
  EXPECT_NEAR(RacedLength(21), first - 300, 1);
}

TEST_F(MapManagerTest, AFailedDownloadLeavesTheCacheWhole) {
  LaunchAt(20);
  // Differs from the cached track, so any part of it that reached the cache would show.
  const std::string newer = Track(R"({"length": 500})");
  const struct {
    std::function<void()> breakIt;
    const char* logged;
  } cases[] = {
      {[&] { server.Remove("/map_21.bundle"); }, "Lỗi tải map map_21: HTTP 404"},
      {[&] { Offer("2", ""); }, "map_21.bundle bị rỗng!"},
      {[&] { Offer("2", newer, Manner::CutShort); }, "Lỗi tải map map_21: "},
      {[&] { Offer("2", std::string(kMostTrackBytes + 1, ' ')); }, "longer than"},
      {[&] { Offer("2", newer + std::string(250'000, ' ')); }, "Lỗi khi ghi file: "},
      {[&] { Offer("2", "PK\3\4 junk"); }, "is no map to race"},
      {[&] { Offer("2", R"({"not": "a track"})"); }, "is no map to race"},
      {[&] { Offer("2", newer.substr(0, newer.size() / 2)); }, "is no map to race"},
      {[&] { server.Serve("/metadata.json", ""); }, "Lỗi parse metadata"},
      {[&] { server.Serve("/metadata.json", R"({"maps": 3})"); }, "Lỗi parse metadata"},
  };
  for (const auto& c : cases) {
    const Log::Capture thisLaunch;
    // The bundle padded with 250,000 spaces is too big for this disk, yet short enough to pass the
    // length limit, so it fails at the write and not before.
    const FullDisk disk(200'000);
    // Each case starts from a sound offer of version 2 and then breaks one thing about it.
    Offer("2", newer);
    c.breakIt();
    LaunchAt(20);
    EXPECT_THAT(thisLaunch.Errors(), Contains(HasSubstr(c.logged)));
    EXPECT_EQ(Cached(), Track()) << c.logged;
    // The version has to stay with its bundle. Were it to become 2 beside the old track, the next
    // launch would take the cache for current and not fetch again.
    EXPECT_EQ(Cached(".version"), "1.0.0") << c.logged;
  }
}

TEST_F(MapManagerTest, AVersionFileThatCannotBeOneIsLoggedAndTheMapFetchedAgain) {
  LaunchAt(20);
  const Path version = options.dataFolder / fmt::format("{}.version", kName);
  // A pipe is no file to write over either, so it stays, and the map is fetched at every race.
  const struct {
    void (*make)(const Path&);
    const char* logged;
    std::optional<std::string> written;
  } cases[] = {{MakeSparse, "map_21.bundle.version: larger than 1024 bytes", "1.0.0"},
               {MakePipe, "map_21.bundle.version: not a regular file", std::nullopt}};
  for (const auto& c : cases) {
    const Log::Capture thisLaunch;
    const int before = Downloads();
    // The launch before has left a file here, and mkfifo fails on a path that exists.
    std::filesystem::remove(version);
    c.make(version);
    LaunchAt(20);
    EXPECT_TRUE(thisLaunch.Contains(c.logged)) << c.logged;
    // The server still offers the 1.0.0 that is cached, so the extra download can only come from
    // the version file being unreadable.
    EXPECT_EQ(Downloads(), before + 1) << c.logged;
    EXPECT_EQ(Cached(".version"), c.written) << c.logged;
  }
}

TEST_F(MapManagerTest, AStalledDownloadHoldsUpNeitherTheRaceNorTheQuit) {
  // Level 19 looks ahead to 20, which the list doesn't hold, so nothing is cached or requested
  // before the server begins to stall.
  LaunchAt(19);
  Offer("1.0.0", "", Manner::Stalled);
  session->webPatience = 0.1;
  RacedLength(20);
  while (Downloads() == 0) Play("wait 0.1");

  EXPECT_EQ(RacedLength(21), RacedLength(2));
  Quit();
  EXPECT_FALSE(Cached());
}

TEST_F(MapManagerTest, RacesOnAStalledServerHoldNoMoreThanAFewConnections) {
  LaunchAt(19);
  Offer("1.0.0", "", Manner::Stalled);
  session->webPatience = 0.1;
  // There have to be more races than mostAtOnce, or the count would stop for want of races and not
  // because of the limit.
  for (int race = 0; race < 8; ++race) RacedLength(20);

  EXPECT_EQ(Downloads(), WebLimits{}.mostAtOnce);
  EXPECT_EQ(server.OpenConnections(), WebLimits{}.mostAtOnce);
}

TEST_F(MapManagerTest, HostileNamesAreSkippedAndNeverRequested) {
  std::vector<MapInfo> list;
  // The name with a zero byte is given its length, 10 + 1 + 7 = 18, since a string made from the
  // pointer alone would end at that byte.
  for (const std::string& name :
       {std::string("../escaped.bundle"), (folder / "absolute.bundle").native(),
        std::string("prefs.json"), std::string("sub/map_21.bundle"), std::string("..\\a.bundle"),
        std::string("prefs.json\0.bundle", 18), std::string("x?y.bundle"), std::string("")}) {
    list.push_back({21, "hostile", "remote", name, "1"});
  }
  // The one good entry comes last, to show that skipping the others doesn't end the reading of the
  // list.
  list.push_back({21, "map_21", "remote", kName, "1"});
  server.Serve("/metadata.json", WriteMapList(list));
  LaunchAt(20);

  EXPECT_THAT(log.Errors(), Contains(HasSubstr("is no plain .bundle name")).Times(8));
  // One request for the list and one for the good bundle.
  EXPECT_EQ(server.RequestCount(), 2);
  EXPECT_THAT(folder.Files(), testing::UnorderedElementsAre("data/clock", "data/map_21.bundle",
                                                            "data/map_21.bundle.version"));
}

TEST_F(MapManagerTest, ABundleThatCannotBeRacedGivesWayToTheBuiltInMap) {
  // Level 6 isn't in the list, so this launch downloads nothing and the cache holds only what the
  // test writes.
  LaunchAt(5);
  const float builtIn = RacedLength(2);
  std::string tooMany = R"({"length": 100})";
  // One stretch and 2,000 more make 2,001, which Track repeats to 6,003.
  for (int i = 0; i < 2000; ++i) tooMany += R"(, {"length": 100})";

  for (const std::string& bundle :
       {std::string("PK\3\4"), Track().substr(0, 40), Track(tooMany), Track(R"({"length": 1e999})"),
        Track(R"({"length": 600, "traps": [{"kind": "kraken", "at": 500}]})"),
        Track(R"({"length": 600, "traps": [{"kind": "block", "at": 10}]})")}) {
    const Log::Capture thisRace;
    folder.Write("data/map_21.bundle", bundle);
    EXPECT_EQ(RacedLength(21), builtIn) << bundle.substr(0, 120);
    EXPECT_TRUE(thisRace.Contains("built-in map in place of map_21.bundle"));
  }
}

TEST_F(MapManagerTest, ACachedBundleTooLargeOrNoFileIsLoggedUnreadAndTheBuiltInMapRaced) {
  LaunchAt(5);
  const float builtIn = RacedLength(2);
  const Path bundle = options.dataFolder / kName;
  const struct {
    void (*make)(const Path&);
    const char* logged;
  } cases[] = {{MakeSparse, "in place of map_21.bundle: larger than 262144 bytes"},
               {MakePipe, "in place of map_21.bundle: not a regular file"},
               {MakeFolder, "in place of map_21.bundle: not a regular file"}};
  for (const auto& c : cases) {
    const Log::Capture thisRace;
    // Clears whatever the case before has made, pipe or folder, since a new one can't be made over
    // it.
    std::filesystem::remove_all(bundle);
    c.make(bundle);
    EXPECT_EQ(RacedLength(21), builtIn) << c.logged;
    EXPECT_TRUE(thisRace.Contains(c.logged)) << c.logged;
  }
}

}  // namespace
}  // namespace Ostrel
