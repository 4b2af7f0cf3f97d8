/*
 * Checks Manager, AudioManager and IARManager against a new player's progress. The rank tests read
 * the tables that GetRank fills and SortRank reorders, and the currency tests follow what
 * AddCurrency writes and which counter rewards are sent to. The rest watch effects from outside,
 * through the saved country code, an audio listener and a replaced store.
 */
#include "services/manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "platform/platform.h"
#include "services/audio_manager.h"
#include "services/iar_manager.h"
#include "support/data_test.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using ManagerTest = DataTest;

std::vector<int> Ranks(const std::vector<std::shared_ptr<RankInfo>>& table) {
  std::vector<int> ranks;
  for (const auto& entry : table) ranks.push_back(entry->rank);
  return ranks;
}

TEST_F(ManagerTest, TheRankTablePutsComputerRacersRoundThePlayer) {
  // The computers take the places from 1 to 6 that the player does not hold. A player at 9 holds
  // none of them, so six computers remain and the whole table has seven entries.
  const struct {
    int player;
    std::vector<int> computers;
  } cases[] = {
      {2, {1, 3, 4, 5, 6}}, {1, {2, 3, 4, 5, 6}}, {6, {1, 2, 3, 4, 5}}, {9, {1, 2, 3, 4, 5, 6}}};
  Manager& manager = Manager::Instance();
  for (const auto& c : cases) {
    manager.GetRank(c.player);
    EXPECT_EQ(Ranks(manager.lstRankInfo_Computer), c.computers);
    EXPECT_EQ(manager.lstRankInfo.size(), c.computers.size() + 1);
    EXPECT_EQ(manager.GetPlayerRankInfo(), manager.lstRankInfo[0]);
    EXPECT_EQ(manager.GetPlayerRankInfo()->name, "You");
  }
  // The last case left six computers, at indexes 0 to 5, so -1 and 6 are both out of range and
  // give the same answer.
  EXPECT_EQ(manager.GetComputerRankInfo(-1), manager.GetComputerRankInfo(6));
  EXPECT_TRUE(log.Contains("Check Computer Rank"));
}

TEST_F(ManagerTest, SortingFollowsThePlacesTheCarsWroteAndKeepsTiesInOrder) {
  Manager& manager = Manager::Instance();
  manager.GetRank(2);
  // Before sorting, the table reads 6, 1, 3, 4, 2, 6 with the player first. Both sixes move to the
  // end, and the player keeps its lead over the other one, at index 4. The entries are shared with
  // the computer list, which shows the new rank 2 but keeps its own order.
  manager.GetPlayerRankInfo()->rank = 6;
  manager.GetComputerRankInfo(3)->rank = 2;
  manager.SortRank();

  EXPECT_THAT(Ranks(manager.lstRankInfo), ElementsAre(1, 2, 3, 4, 6, 6));
  EXPECT_TRUE(manager.lstRankInfo[4]->isPlayer);
  EXPECT_THAT(Ranks(manager.lstRankInfo_Computer), ElementsAre(1, 3, 4, 2, 6));
}

TEST_F(ManagerTest, TheMultiplierScalesCurrenciesAndDropsTheFraction) {
  using enum ItemType;
  // 15 * 1.5 = 22.5 gives 22 coins, 1.5 gives 1 nitro and 4.5 gives 4 tickets. Unlocks end up as
  // flags instead of amounts, and the car's third number, 4, is its key in lstCarPrefs.
  Manager::Instance().AddCurrency({{Coin, 15},
                                   {Nitro, 1},
                                   {Shield, 2},
                                   {Ticket, 3},
                                   {X3Coin, 1},
                                   {NitroStart, 1},
                                   {NoAds_Inter, 1},
                                   {NoAds_Banner, 1},
                                   {Car, 1, 4}},
                                  1.5f);

  const GameData& progress = Progress();
  const GameCurrencyPrefs& purse = progress.GameCurrencyPrefs;
  EXPECT_THAT((std::array{purse.coin, purse.nitro, purse.shield, purse.ticket}),
              ElementsAre(22, 1, 3, 4));
  EXPECT_TRUE(progress.GamePackagePrefs.x3CoinUnlocked);
  EXPECT_TRUE(progress.GamePackagePrefs.startWithNitroUnlocked);
  EXPECT_TRUE(progress.GameNoAdsPrefs.IsRemoveBannerAndInter());
  EXPECT_EQ(progress.GameCarPrefs.lstCarPrefs.at(4).itemState, ItemState::CLAIMED);
}

TEST_F(ManagerTest, RewardsFlyToTheCounterThatRegisteredLast) {
  struct Counter : CurrencyCounter {
    explicit Counter(ItemType kind) : kind(kind) {}
    void OnCreate() override {
      to = GetObject();
      Manager::Instance().SetCurrencyBase(*this);
    }
    ItemType Kind() const override { return kind; }
    ItemType kind;
  };
  Manager& manager = Manager::Instance();
  auto& header = Spawn<Counter>(ItemType::Coin);
  auto& onScreen = Spawn<Counter>(ItemType::Coin);
  Spawn<Counter>(ItemType::Ticket);
  // Registering header a second time does not move it ahead of onScreen; its turn comes when
  // onScreen is removed. Tickets get no target even though a counter for them is registered.
  manager.SetCurrencyBase(header);

  EXPECT_EQ(manager.GetToPosCurrencyBase(ItemType::Coin), onScreen.to);
  manager.RemoveCurrencyBase(onScreen);
  EXPECT_EQ(manager.GetToPosCurrencyBase(ItemType::Coin), header.to);
  EXPECT_FALSE(manager.GetToPosCurrencyBase(ItemType::Ticket));
  EXPECT_FALSE(manager.GetToPosCurrencyBase(ItemType::Nitro));
}

TEST_F(ManagerTest, TheNetworksCountryReplacesTheSavedFlag) {
  // Set before the manager is asked for, so the country is already there when the frame below
  // runs.
  Platform::Get().settings.networkCountry = "se";
  Manager::Instance();
  RunFrames();
  EXPECT_EQ(Progress().PlayerInfoPrefs.countryCode, "se");
}

TEST_F(ManagerTest, MusicAndSoundEachFollowTheirOwnSetting) {
  std::vector<std::string> heard;
  World::Use<Audio>().onPlay.AddListener(
      {world, [&](std::string_view clip) { heard.emplace_back(clip); }});
  AudioManager& audio = AudioManager::Instance();
  GameSettingPrefs& settings = Progress().GameSettingPrefs;

  settings.music = false;
  audio.PlayMusic_Lobby();
  audio.PlayAudio_Button();
  // Of the three music calls made from here on, two are heard, both race clips. The lobby music
  // asked for while music was off is not heard later either.
  settings.music = true;
  settings.sound = false;
  audio.PlayMusic();
  audio.PlayAudio_Reward();
  audio.PlayMusic_InGame();
  audio.StopMusic();
  audio.PlayMusic();

  EXPECT_THAT(heard, ElementsAre("button", StartsWith("music_race"), StartsWith("music_race")));
}

TEST_F(ManagerTest, AReviewThatTheStoreRefusesIsLoggedAndNotLaunched) {
  struct RefusingStore : AppStore {
    void CheckForUpdate(Action<const UpdateAnswer&>) override {}
    void RequestReview(Action<const ReviewAnswer&> onAnswer) override { onAnswer({"NoStore"}); }
    void LaunchReview(const std::string&, Action<const ReviewAnswer&>) override { ADD_FAILURE(); }
  };
  IARManager& review = IARManager::Instance();
  // This call still uses the fixture's own store. The second one needs no frames after it, since
  // RefusingStore answers inside RequestReview.
  review.ShowRate();
  RunFrames(2);
  Platform::Get().store = std::make_unique<RefusingStore>();
  review.ShowRate();

  EXPECT_EQ(review.errorMessage, "NoStore");
  EXPECT_THAT(log.Errors(), ElementsAre("RateApi Complete", "NoStore"));
}

}  // namespace
}  // namespace Ostrel
