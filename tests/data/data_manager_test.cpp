/*
 * Checks how the save is loaded, mended, moved on to a new day and written back, and which events
 * its records announce. The plain TEST cases run launches on a temporary folder and compare the
 * files left in it. Those on DataManagerTest work through LoadSave, Relaunch and the store's
 * dataKey entry instead. For events, Hear turns each dispatch into a line in heard, so their order
 * can be compared as a list; it has to be called before the change under test.
 */
#include <climits>

#include <gmock/gmock.h>

#include "data/events.h"
#include "support/data_test.h"
#include "support/temp_folder.h"

namespace Ostrel {
namespace {

using Framework::Server;
using testing::ElementsAre;
using testing::IsEmpty;

class DataManagerTest : public DataTest {
 protected:
  // Gives the save as it lies in the store, which is an empty string until something has been
  // written.
  static std::string Stored() { return Device::Get().store.GetString("dataKey"); }

  // Keeps the written order and puts a space after every name, which is why the expected strings
  // end in one.
  static std::string MemberNames(const Json& object) {
    std::string names;
    for (const auto& member : object.GetMembers()) names += member.name + " ";
    return names;
  }

  // Each value of the event is cast to int and appended after the name: a coin event carrying 5 is
  // heard as "coin 5". An event without values leaves just the name, since the fold then has
  // nothing to add.
  template <class Event>
  void Hear(const char* name) {
    Server::Get<Event>().AddListener(
        {world, [this, name](auto... values) {
           heard.push_back(
               (std::string(name) + ... + fmt::format(" {}", static_cast<int>(values))));
         }});
  }

  std::vector<std::string> heard;
};

// Runs the game's whole life on a data folder, and gives the store's file afterwards.
std::string LaunchAndQuit(const TempFolder& folder, const char* now) {
  World world;
  Device::Get().UseDataFolder(folder.GetPath());
  Device::Get().clock.Set(DateTime::Parse(now).value());
  // Called for its effect: asking for the data loads it, so folder and clock have to be set before
  // and the quit has something to write.
  Progress();
  world.NotifyQuit();
  return ReadFile(folder / "prefs.json").value();
}

TEST(DataManager, ASecondLaunchWritesTheSameSave) {
  const Log::Capture log;
  const TempFolder folder;
  const std::string first = LaunchAndQuit(folder, "2027-01-31T10:00:00");
  // Twelve hours later is still the same calendar day, so no day is counted and the two files must
  // be equal.
  EXPECT_EQ(LaunchAndQuit(folder, "2027-01-31T22:00:00"), first);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(DataManager, KeepsAnUnreadableSaveBesideTheStore) {
  const TempFolder folder;
  // The first text is not JSON; the second is valid JSON but an array where the save must be an
  // object.
  for (const char* bad : {"{cut short", "[]"}) {
    folder.Write("prefs.json", Json().Set("dataKey", bad).Dump());
    // GameChallengePrefs is the last member of a full save, so finding it shows that a whole new
    // save was written.
    EXPECT_THAT(LaunchAndQuit(folder, "2027-01-31"), testing::HasSubstr("GameChallengePrefs"));
  }
  EXPECT_EQ(ReadFile(folder / "prefs.json.dataKey.corrupt"), "{cut short");
  // The second bad save gets a number of its own, so the first copy is not overwritten.
  EXPECT_EQ(ReadFile(folder / "prefs.json.dataKey.corrupt.2"), "[]");
}

TEST_F(DataManagerTest, ARecordThatCannotBeReadStartsAfreshAndTheRestIsKept) {
  // The array lies inside the record, which lies inside the save: 65 deep.
  const std::string unreadable[] = {"1e999", std::string(63, '[') + std::string(63, ']'),
                                    R"("\ud800")"};
  for (const std::string& value : unreadable) {
    const std::string saved =
        R"({"GameInfoPrefs":{"level":7},"GameCurrencyPrefs":{"coin":)" + value + R"(,"nitro":7}})";
    LoadSave(saved);
    EXPECT_EQ(Progress().GameInfoPrefs.level, 7) << value;
    // The saved 7 was readable, yet one unreadable value resets its whole record; GameInfoPrefs
    // beside it is untouched.
    EXPECT_EQ(Progress().GameCurrencyPrefs.nitro, 0) << value;
    EXPECT_EQ(Device::Get().store.GetString("dataKey.corrupt"), saved);
  }
  EXPECT_TRUE(log.Contains("GameCurrencyPrefs holds a value that can't be read"));
}

TEST(DataManager, ALoadWithoutItsTablesLeavesTheSaveAsItWas) {
  const Log::Capture log;
  const TempFolder folder;
  const std::string saved = LaunchAndQuit(folder, "2027-01-31T10:00:00");
  {
    World world;
    Device::Get().UseDataFolder(folder.GetPath());
    Device::Get().clock.Set(DateTime::Parse("2027-02-01T10:00:00").value());
    // As a launch that found none of the packed tables leaves them.
    static_cast<TableSet&>(DataConnector::Instance()) = {};
    Progress();
    // In a normal session a pause, a loss of focus and a quit each write the save. All three are
    // sent to show that none does so after a failed load.
    world.NotifyPause(true);
    world.NotifyFocus(false);
    world.NotifyQuit();
  }
  EXPECT_TRUE(log.Contains("Exception in DataManager"));
  // Comparing inside EXPECT_TRUE keeps two whole saves out of the failure message.
  EXPECT_TRUE(ReadFile(folder / "prefs.json") == saved) << "the save was replaced";
}

TEST_F(DataManagerTest, WritesTheDefaultSaveInItsFixedOrder) {
  EXPECT_TRUE(DataManager::Instance().isNextDay);
  world.NotifyQuit();
  const Json save = Json::Parse(Stored());
  EXPECT_EQ(
      MemberNames(save),
      "DayPrefs PlayerInfoPrefs GameInfoPrefs GamePackagePrefs GameCarPrefs GameCurrencyPrefs "
      "GameShopPrefs GameQuestPrefs GameSettingPrefs GameNoAdsPrefs GameRewardPrefs "
      "GameDailyRewardPrefs Game7DayMissionPrefs RemotePrefs TutorialPrefs GameChallengePrefs ");
  EXPECT_LT(save["DayPrefs"]["firstTimeOpenApp"].AsInteger().value(), 0);
  EXPECT_EQ(save["PlayerInfoPrefs"].Dump(),
            R"({"playerName":"You","avatarId":0,"countryCode":"us"})");
  EXPECT_EQ(save["GameSettingPrefs"].Dump(),
            R"({"music":true,"sound":true,"vibration":true,"qualityType":2})");
  const Json& car = save["GameCarPrefs"]["lstCarPrefs"].Items().at(3);
  EXPECT_EQ(
      MemberNames(car),
      "id car_type itemState itemStateInGarage wheelInfo rearInfo frontInfo paintInfo lightInfo "
      "wheelUpgradeLevel frontUpgradeLevel rearUpgradeLevel starLevel countVideoWatched "
      "wheelUnlocked frontUnlocked rearUnlocked ");
  // Item 3 is car 3, so its rear carries carType 3. Comparing the text fixes the member order and
  // the way values are written too.
  EXPECT_EQ(car["rearInfo"].Dump(),
            R"({"id":0,"carType":3,"materialType":2,"material_id":0,"itemState":2,"isSkip":false,)"
            R"("countVideoWatched":0})");
}

TEST_F(DataManagerTest, SavesOnlyWhenTheAppIsLeft) {
  Progress().GameCurrencyPrefs.AddCoin(5);
  RunFrames();
  world.NotifyPause(false);
  world.NotifyFocus(true);
  // Neither a changed balance, nor running frames, nor coming back to the app writes anything.
  EXPECT_EQ(Stored(), "");
  world.NotifyFocus(false);
  // The comma belongs to the pattern: without it, 50 would match as well.
  EXPECT_THAT(Stored(), testing::HasSubstr(R"("coin":5,)"));
  Progress().GameCurrencyPrefs.AddCoin(1);
  world.NotifyPause(true);
  EXPECT_THAT(Stored(), testing::HasSubstr(R"("coin":6,)"));
}

TEST_F(DataManagerTest, MendsWhatCannotBePlayedAndKeepsTheRest) {
  // Mixes wrong types, values out of range, short lists and an unknown record with good values, so
  // a single load shows both the mending and the keeping.
  LoadSave(R"({"Extra":1, "GameShopPrefs":[], "PlayerInfoPrefs":{"playerName":"","avatarId":3},
    "GameInfoPrefs":{"level":-4}, "GameSettingPrefs":{"music":false,"sound":0,"qualityType":9},
    "GameCurrencyPrefs":{"coin":"many","nitro":7,"shield":99999999999},
    "GameCarPrefs":{"carSelectedID":20,"lstCarPrefs":[{"itemState":2,"starLevel":2000000000,
      "wheelUpgradeLevel":-3,"rearUpgradeLevel":2}, 5]},
    "GameRewardPrefs":{"lstReward_Normal":[-1]},
    "Game7DayMissionPrefs":{"lstDayMissionPrefs":[{"count":4,"lstMissionPrefs":[2,77]}]},
    "RemotePrefs":{"time_inter_trap":0,"time_inter_default":0,"open_ads_ids":[],
      "lst_version_need_force_update":["1.0"],"ad_impression_multiply_2":3,"OnSecondAdNetwork":1},
    "TutorialPrefs":{"curState":1,"saveState":4}})");
  GameData& data = Progress();
  EXPECT_EQ(data.PlayerInfoPrefs.playerName, "You");
  EXPECT_EQ(data.PlayerInfoPrefs.avatarId, 3);
  EXPECT_EQ(data.GameInfoPrefs.level, 1);
  EXPECT_FALSE(data.GameSettingPrefs.music);
  // The 0 stands where a bool belongs, so it is not read as false but gives way to the default,
  // while the real false of music is kept.
  EXPECT_TRUE(data.GameSettingPrefs.sound);
  EXPECT_EQ(data.GameSettingPrefs.qualityType, QualityType::High);
  EXPECT_EQ(data.GameCurrencyPrefs.coin, 0);
  // A readable value of the wrong type costs only itself: coin falls to 0 and nitro stays, unlike
  // the unreadable values above that reset the record.
  EXPECT_EQ(data.GameCurrencyPrefs.nitro, 7);
  EXPECT_EQ(data.GameCurrencyPrefs.shield, INT_MAX);
  const CarPrefs& car = *data.GameCarPrefs.SelectedCar();
  // The saved selection 20 names no car, so car 0 is selected, and its saved record is mended
  // rather than replaced.
  EXPECT_EQ(car.id, 0);
  EXPECT_EQ(car.starLevel, 3);
  // The wheel level of -3 takes nothing off the rear's 2.
  EXPECT_EQ(car.GetCarMaterialLevel_All(), 2);
  // The second list entry was the number 5 instead of a record, and car 1 exists all the same.
  EXPECT_NE(data.GameCarPrefs.GetCarPrefs(1), nullptr);
  EXPECT_NE(data.GameRewardPrefs.GetRewardProgress_Normal(), nullptr);
  EXPECT_TRUE(data.Game7DayMissionPrefs.lstDayMissionPrefs[0].Claimed(1));
  // Only two entries were saved, 2 for day 1 and 77 for day 2; a day beyond them starts unclaimed.
  EXPECT_FALSE(data.Game7DayMissionPrefs.lstDayMissionPrefs[0].Claimed(7));
  EXPECT_EQ(data.RemotePrefs.time_inter_trap, 60);
  // Zero is replaced with 60 in time_inter_trap but is a valid value here, so it must not be
  // treated as missing everywhere.
  EXPECT_EQ(data.RemotePrefs.time_inter_default, 0);
  EXPECT_EQ(data.RemotePrefs.open_ads_ids, AdsKeys::openAdsID);
  EXPECT_THAT(data.RemotePrefs.lst_version_need_force_update, IsEmpty());
  EXPECT_EQ(data.RemotePrefs.ad_impression_multiply_2, 1);
  EXPECT_EQ(data.RemotePrefs.OnSecondAdNetwork, 0);
  EXPECT_TRUE(data.TutorialPrefs.IsTutorial(TutState::Done));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(DataManagerTest, CountsANewCalendarDay) {
  const struct {
    const char *stored, *now;
    bool counted;
  } cases[] = {{"2027-01-31", "2027-02-01", true},           {"2027-12-31", "2028-01-01", true},
               {"2027-03-15", "2027-03-15T23:59:59", false}, {"2027-03-15", "2027-03-14", false},
               {"2027-03-05", "2027-02-20", true},           {"2027-03-01", "2027-03-09", true}};
  for (const auto& c : cases) {
    // The empty save starts afresh under the stored date, and the relaunch is then measured
    // against that date.
    SetClock(c.stored);
    LoadSave("");
    // Raises the count to 1, so that a reset on a new day can be told from a value never set.
    Progress().GameShopPrefs.SetTimesFreeVideo_Coin();
    Relaunch(c.now);
    // The rule is not simply "later than": 15 March back to 14 March is not counted, but 5 March
    // back to 20 February is.
    EXPECT_EQ(DataManager::Instance().isNextDay, c.counted) << c.stored << " to " << c.now;
    // However long the absence, one launch adds one day: 1 March to 9 March gives 1, not 8.
    EXPECT_EQ(Progress().DayPrefs.day, c.counted ? 1 : 0);
    EXPECT_EQ(Progress().GameShopPrefs.countTimesFreeVideo_Coin, c.counted ? 0 : 1);
  }
}

TEST_F(DataManagerTest, HandsOutThreeStartUpRatingPromptsAtMost) {
  std::string prompts;
  Progress().GameInfoPrefs.level = 11;
  for (int day = 1; day <= 6; ++day) {
    Relaunch(fmt::format("2027-02-0{}", day));
    GamePackagePrefs& packs = Progress().GamePackagePrefs;
    prompts += packs.CheckShowRateStartup() ? 'y' : 'n';
    EXPECT_FALSE(packs.CheckShowRateStartup());
    // Notes the level before it rises, so the next launch finds it one higher, except after day 2,
    // when it stays.
    packs.SetLevelPreRate();
    if (day != 2) Progress().GameInfoPrefs.NextLevel();
  }
  // Day 3 gets no prompt because the level has not moved since day 2, and day 6 none because days
  // 2, 4 and 5 used up the three.
  EXPECT_EQ(prompts, "nynyyn");
}

TEST_F(DataManagerTest, BalancesAnnounceEveryChangeAndNeverOverflow) {
  GameCurrencyPrefs& wallet = Progress().GameCurrencyPrefs;
  // Set directly and before the listeners, so the 9 itself is not heard.
  wallet.coin = 9;
  Hear<OnCoinChanged>("coin");
  Hear<OnTicketChanged>("ticket");
  Hear<OnShowDotNotifi>("dot");
  EXPECT_FALSE(wallet.SubCoin(10));
  EXPECT_TRUE(wallet.SubCoin(9));
  wallet.AddTicket(INT_MAX);
  wallet.AddTicket(1);
  // The refused SubCoin(10) leaves no line. The second ticket is announced although the balance
  // already stands at its ceiling.
  EXPECT_THAT(heard,
              ElementsAre("coin 0", "dot 3", "dot 4", "ticket 2147483647", "ticket 2147483647"));
}

TEST_F(DataManagerTest, TheLargestAdPackAnnouncesEachStep) {
  Hear<OnBannerChanged>("banner");
  Hear<OnInterChanged>("inter");
  Hear<OnPackageChanged>("pack");
  Hear<OnPackInShopChanged>("shop");
  Progress().GameNoAdsPrefs.UnlockPack_3();
  // The order is checked as well, so both "pack 9" lines are expected: one after the banner and
  // one after the inter event.
  EXPECT_THAT(heard, ElementsAre("banner", "pack 9", "inter", "pack 9", "pack 11", "shop"));
}

TEST_F(DataManagerTest, TheFlagIsAnnouncedOnlyWhenItChangesAndTheNameAlways) {
  Hear<OnFlagChanged>("flag");
  Hear<OnPlayerInfo>("name");
  PlayerInfoPrefs& player = Progress().PlayerInfoPrefs;
  // A new save already has "us", so this call changes nothing; the name is announced even though
  // "You" is its default too.
  player.SetCountryCode("us");
  player.SetCountryCode("vn");
  player.SetCountryCode("vn");
  player.SetPlayerName("You");
  EXPECT_EQ(player.countryCode, "vn");
  EXPECT_THAT(heard, ElementsAre("flag", "name"));
}

TEST_F(DataManagerTest, TheQuestsAndTheEventAnnounceTheirStartOnceAndTheTabsEveryTime) {
  Hear<OnShopChanged>("shop");
  Hear<OnQuestChanged>("quests");
  Hear<OnStorageChanged>("garage");
  Hear<OnChallengeChanged>("challenge");
  Hear<On7DayMissionChanged>("event");
  GameData& data = Progress();
  for (int time = 0; time < 2; ++time) {
    data.GameShopPrefs.Activate();
    data.GameQuestPrefs.Activate();
    data.GameCarPrefs.Activate();
    data.GameChallengePrefs.Activate();
    data.Game7DayMissionPrefs.Active();
  }
  // The second round adds only three lines, since the quests and the event have already started.
  EXPECT_THAT(heard, ElementsAre("shop", "quests", "garage", "challenge", "event", "shop", "garage",
                                 "challenge"));
}

TEST_F(DataManagerTest, FinishingTheFirstLevelMovesTheTutorialOn) {
  int reported = 0;
  RecordNotices::Get().reportLevel = {world, [&](int level) { reported = level; }};
  Progress().GameInfoPrefs.NextLevel();
  EXPECT_EQ(reported, 2);
  EXPECT_TRUE(Progress().TutorialPrefs.IsTutorial(TutState::Upgrade));
  Progress().GameInfoPrefs.level = INT_MAX;
  Progress().GameInfoPrefs.NextLevel();
  // At INT_MAX the level stays put instead of overflowing, and it is still reported.
  EXPECT_EQ(reported, INT_MAX);
}

}  // namespace
}  // namespace Ostrel
