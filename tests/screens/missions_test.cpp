/*
 * Plays the seven-day event, the daily quests and the daily reward through the real screens, and
 * checks what the player ends up owning. Tests finish goals directly in the saved progress, add
 * the table's rewards to an expected balance, claim by tapping, and compare. Claims are mostly
 * tapped twice at the same spot, so a reward paid twice would show up as a wrong balance. Moving
 * to another day is done by relaunching with a new date, which also proves that the progress was
 * saved.
 */
#include "data/data_connector.h"
#include "screens/lobby_fixture.h"
#include "screens/missions/popup_7_day_mission.h"
#include "support/scripted_ads.h"

namespace Ostrel {
namespace {

// 53 hours and 59 seconds show as 02D:05H, the seconds being dropped. From one hour up to a day it
// is hours and minutes, and below an hour minutes and seconds, so 86399 is still 23H:59M.
TEST(EventCountdown, ShowsItsTwoLargestUnits) {
  const std::pair<int, const char*> cases[] = {{(2 * 24 + 5) * 3600 + 59, "02D:05H"},
                                               {86400, "01D:00H"},
                                               {86399, "23H:59M"},
                                               {3600, "01H:00M"},
                                               {45, "00M:45S"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(Time7DayMissionRemain::FormatTimer(seconds), text);
}

TEST(EventBar, FillsEvenlyBetweenBoxes) {
  DB_7DayMission_Box boxes;
  // The boxes need 10, 20, 40, 80, 160, 320 and 640 points. Each takes one unit of the bar however
  // wide its range is: 15 lies halfway from 10 to 20 and gives 1.5, 480 lies halfway from 320 to
  // 640 and gives 6.5, and anything past 640 stays at 7.
  for (int key = 0; key < 7; ++key) boxes.Edit(key).exp = 10 << key;
  const std::pair<int, float> cases[] = {{0, 0},      {5, 0.5f}, {15, 1.5f}, {20, 2},
                                         {480, 6.5f}, {640, 7},  {9000, 7}};
  for (const auto& [exp, value] : cases) {
    EXPECT_FLOAT_EQ(Popup7DayMission::GetProgressValue(exp, boxes), value) << exp;
  }
}

class Missions : public LobbyFixture {
 protected:
  static Game7DayMissionPrefs& Event() { return Progress().Game7DayMissionPrefs; }

  // Car parts have no slot in `Balance`, so they are counted apart from it.
  static int OwnedParts() {
    return static_cast<int>(std::ranges::count_if(Progress().GameCarPrefs.lstCarMaterialPrefs,
                                                  &CarMaterialPrefs::Claimed));
  }

  // Double-taps every claim button of the screen, and waits for the rewards to land.
  void ClaimRows(const std::string& screen) {
    while (IsActive(screen + "/ButtonClick")) TapRepeatedly(screen + "/ButtonClick");
    Play("wait 12");
  }

  // Expects a day on which no quest has been reported yet, and leaves with every quest and the
  // quest box claimed and their rewards added to `expected`.
  void FinishTodaysQuests() {
    OpenTab(FutureMainMenuType::Quest);
    EXPECT_EQ(TextOf("PopupDailyQuest/txtProgress"), "0/100");
    EXPECT_FALSE(IsActive("PopupDailyQuest/ButtonClick"));
    EXPECT_FALSE(IsActive("PopupDailyQuest/ButtonClaimQuestBox"));
    OpenTab(FutureMainMenuType::Home);
    for (const auto& [key, row] : Tables().DB_Quest.GetDB()) {
      // Reports each quest once more than it needs: a `max_count` of 2 gets three calls. The count
      // must stop at its maximum, which the "2/2" below shows.
      for (int i = 0; i <= row.max_count; ++i) Progress().GameQuestPrefs.SetQuest(row.quest_type);
      Add(expected, row.rewards);
    }
    Add(expected, Progress().GameQuestPrefs.lstQuestBox);

    OpenTab(FutureMainMenuType::Quest);
    EXPECT_EQ(TextOf("PopupDailyQuest/txtTimes"), "2/2");
    ClaimRows("PopupDailyQuest");
    // The box can be claimed by now because claiming the rows filled the progress that stood at
    // 0/100.
    TapRepeatedly("PopupDailyQuest/ButtonClaimQuestBox");
    CloseReward();
    EXPECT_TRUE(IsActive("PopupDailyQuest/objBoxClaimed"));
    EXPECT_FALSE(IsActive("PopupDailyQuest/ButtonClaimQuestBox"));
    Play("home");
  }

  // `day` counts from 1 and must be the current day of the event, since the countdown, the
  // highlight and the lock are checked against it.
  void FinishMissionsOf(int day) {
    for (DayMissionPrefs* mission : Event().GetMissionOfDay(day)) {
      const DB_7DayMission_Model& row = Tables().DB_7DayMission.GetModel(mission->missionType);
      while (mission->count < row.MaxCount(day)) mission->SetCount();
      // `Add` passes over rewards that are not currencies, so a part or a car in the table leaves
      // `expected` unchanged.
      Add(expected, {row.GetReward(day)});
    }
    Play("tap PopupMainMenu/Button7DayMission");
    // Day 1 shows 07D:23H and day 7 shows 01D:23H.
    EXPECT_EQ(TextOf("Popup7DayMission/txtTime"), fmt::format("0{}D:23H", 8 - day));
    // The day buttons count from 0, so index `day - 1` is today and index `day` is tomorrow.
    // Tomorrow is locked until day 7, after which there is no further day.
    EXPECT_TRUE(IsActive(fmt::format("Popup7DayMission/ButtonDay#{}/objHighlight", day - 1)));
    EXPECT_EQ(IsActive(fmt::format("Popup7DayMission/ButtonDay#{}/objLock", day)), day < 7);
    ClaimRows("Popup7DayMission");
    // `box` refers to the saved progress itself, so the check after the tap sees the new state.
    // Boxes whose points are not reached yet, or which were claimed on an earlier day, are passed
    // over.
    for (const DayMissionProgressPrefs& box : Event().lstDayMissionProgressPrefs) {
      if (!box.CanClaim()) continue;
      Add(expected, Tables().DB_7DayMission_Box.GetModel(box.id).rewards);
      // The last box stands above the others.
      TapRepeatedly(fmt::format("Popup7DayMission/ButtonBox#{}", (box.id + 1) % 7));
      CloseReward();
      EXPECT_TRUE(box.Claimed());
    }
    Play("home");
  }

  // What the wallet should hold by now. It is carried from day to day, so a mistake on one day
  // also shows on the following ones.
  Balance expected{};
};

TEST_F(Missions, NineDaysOfQuestsTheEventAndThenTheDailyReward) {
  EnterLobby();
  expected = Balances();
  const int partsAtFirst = OwnedParts();
  for (int day = 1; day <= 8; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    FinishTodaysQuests();
    if (day <= 7) FinishMissionsOf(day);
    // Sets the date for the next pass: the second one plays on 1 February, and the relaunch to 8
    // February after the last pass begins the ninth day.
    Relaunch(fmt::format("2027-02-{:02}T10:30:00", day));
    EXPECT_EQ(Balances(), expected);
    Play("home");
  }
  EXPECT_FALSE(Event().CanClaim());
  EXPECT_EQ(OwnedParts(), partsAtFirst + 2) << "a special light and a special paint";
  EXPECT_TRUE(Progress().GameCarPrefs.CarUnlocked(
      Tables().DB_7DayMission_Box.GetModel(6).GetReward_1().id));

  // With the event over, the same menu button opens the daily reward instead.
  Play("tap PopupMainMenu/Button7DayMission");
  TapRepeatedly("PopupDailyReward/ButtonClick#0");
  Play("home");
  Add(expected, Tables().DB_DailyReward.GetModel(0).rewards);
  // Stays on the same day, so the second visit must find the reward already taken: no doubling is
  // offered and the tap pays nothing.
  Relaunch();
  Play("home\n tap PopupMainMenu/Button7DayMission");
  TapRepeatedly("PopupDailyReward/ButtonClick#0");
  EXPECT_FALSE(IsActive("PopupDailyReward/ButtonX2Reward"));
  EXPECT_EQ(Balances(), expected);
}

TEST_F(Missions, TheLastBoxGivesItsSecondListToAnOwnerOfItsCar) {
  EnterLobby();
  const DB_7DayMission_Box_Model& row = Tables().DB_7DayMission_Box.GetModel(6);
  // The car has to be owned before the box is opened, as that decides between `rewards` and
  // `rewards2`. The points are then set to exactly what the last box asks.
  Progress().GameCarPrefs.UnlockCar(row.GetReward_1().id);
  Event().exp = row.exp;
  expected = Balances();
  Add(expected, row.rewards2);
  Play("tap PopupMainMenu/Button7DayMission\n tap Popup7DayMission/GrandPrize/ButtonBox");
  EXPECT_EQ(Balances(), expected);
  EXPECT_TRUE(IsActive("Popup7DayMission/objIconGiftBox"));
  EXPECT_FALSE(IsActive("Popup7DayMission/objIconCar"));
}

TEST_F(Missions, OnlyPlainCurrenciesOfTheDailyRewardCanBeDoubled) {
  EnterLobby();
  // By this date the event that began on entering the lobby has run out, so the menu button leads
  // to the daily reward.
  Relaunch("2027-02-20T10:00:00");
  Play("home");
  Progress().GameCurrencyPrefs.ticket = 2;
  expected = Balances();
  Add(expected, Tables().DB_DailyReward.GetModel(0).rewards, 2);
  // Index 3 is the tickets. Doubling costs one of the two, while the reward itself is added twice.
  --expected[3];
  Play("tap PopupMainMenu/Button7DayMission");
  TapRepeatedly("PopupDailyReward/ButtonX2Reward");
  CloseReward();
  Play("gone PopupDailyReward 1");
  EXPECT_EQ(Balances(), expected);

  // Makes the last day claimable without living through the days before it. Its prize is shown by
  // name rather than by number, and cannot be doubled.
  Progress().GameDailyRewardPrefs.lstDailyRewardPrefs.back().SetCanClaim();
  Play("tap PopupMainMenu/Button7DayMission");
  EXPECT_EQ(TextOf("PopupDailyReward/ButtonClick#6/txtNumber"), "Sidewind");
  EXPECT_FALSE(IsActive("PopupDailyReward/ButtonX2Reward"));
}

TEST_F(Missions, ADoubledDailyRewardWithoutATicketWaitsForAVideoThatHasPlayed) {
  EnterLobby();
  Relaunch("2027-02-20T10:00:00");
  // The scripted ads go in after the relaunch and report themselves ready by hand. From then on
  // the test decides when a video is available and when it ends.
  ScriptedAds& ads = ScriptedAds::Replace(Platform::Get().mediation);
  Play("wait 0.1");
  ads.initialized.Dispatch();
  Play("home\n tap PopupMainMenu/Button7DayMission");
  const DailyRewardPrefs& today = Progress().GameDailyRewardPrefs.lstDailyRewardPrefs.at(0);
  // Without a ticket the doubling has to be paid for with a video.
  Progress().GameCurrencyPrefs.ticket = 0;
  expected = Balances();

  Play("tap PopupDailyReward/ButtonX2Reward\n wait 1");
  // A failed attempt must cost nothing: the reward can still be claimed and the button stays for
  // another try.
  EXPECT_TRUE(today.CanClaim()) << "no video was ready";
  EXPECT_TRUE(IsActive("PopupDailyReward/ButtonX2Reward"));
  ads.Fill(AdFormat::Rewarded);
  Play("tap PopupDailyReward/ButtonX2Reward\n wait 1");
  EXPECT_TRUE(today.CanClaim()) << "the video is still playing";
  EXPECT_EQ(Balances(), expected);

  // Closing the finished video is what grants the reward, so nothing may reach the wallet before
  // this.
  ads.Close();
  CloseReward();
  Play("gone PopupDailyReward 1");
  EXPECT_TRUE(today.Claimed());
  Add(expected, Tables().DB_DailyReward.GetModel(0).rewards, 2);
  EXPECT_EQ(Balances(), expected);
}

TEST_F(Missions, TheBoxBubbleTogglesByItsButtonAndClosesAtAnyOtherTouch) {
  EnterLobby();
  OpenTab(FutureMainMenuType::Quest);
  // The steps build on each other: the third opens the bubble again so that the fourth can close
  // it by touching an empty part of the screen.
  const std::pair<const char*, bool> steps[] = {
      {"tap PopupDailyQuest/ButtonClickQuestBoxInfo", true},
      {"tap PopupDailyQuest/ButtonClickQuestBoxInfo", false},
      {"tap PopupDailyQuest/ButtonClickQuestBoxInfo", true},
      {"press 0.2 0.7\n release\n wait 0.1", false}};
  for (const auto& [touch, open] : steps) {
    Play(touch);
    EXPECT_EQ(IsActive("PopupDailyQuest/objBoxDetail"), open) << touch;
  }
}

TEST_F(Missions, TheQuestCountdownStartsAgainAtMidnight) {
  // Has to be set before the launch in `EnterLobby`. One minute is left of the day, so waiting 70
  // seconds passes midnight by at least ten, and the countdown then starts from just under 24
  // hours.
  options.now = DateTime::Parse("2027-01-31T23:59:00");
  EnterLobby();
  OpenTab(FutureMainMenuType::Quest);
  EXPECT_TRUE(TextOf("PopupDailyQuest/txtTime").starts_with("00:"));
  Play("wait 70");
  EXPECT_TRUE(TextOf("PopupDailyQuest/txtTime").starts_with("23:59:"));
}

}  // namespace
}  // namespace Ostrel
