/*
 * Checks the rewards handed out over time: the daily calendar, the quests and their box, the
 * seven-day event and the prize queues. The tests change the records directly and then relaunch at
 * a chosen time, because the daily steps are taken on load. Calendar and KindsOf turn a whole list
 * into a string with one letter per entry, so a single comparison covers its order and length.
 */
#include <gmock/gmock.h>

#include "support/data_test.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;
using RewardTracksTest = DataTest;

// L for locked, ? for claimable, x for claimed.
std::string Calendar() {
  std::string days;
  for (const DailyRewardPrefs& day : Progress().GameDailyRewardPrefs.lstDailyRewardPrefs) {
    // The state's number is the index, so the enum has to keep the order locked, claimable,
    // claimed and stay within 0 to 2.
    days += "L?x"[static_cast<int>(day.itemState)];
  }
  return days;
}

std::string KindsOf(const std::vector<int>& queue) {
  std::string kinds;
  for (const int id : queue) {
    // The lookup is dereferenced unchecked, so every queued id must name a part; whatever is not a
    // light counts as P.
    kinds += Progress().GameCarPrefs.GetMaterialByID(id)->materialType == MaterialType::Light ? 'L'
                                                                                              : 'P';
  }
  return kinds;
}

TEST_F(RewardTracksTest, TheCalendarOpensOneDayAtATime) {
  EXPECT_EQ(Calendar(), "?LLLLLL");
  Relaunch("2027-02-01");
  // The first day is still unclaimed, so a new date opens nothing further.
  EXPECT_EQ(Calendar(), "?LLLLLL");
  Progress().GameDailyRewardPrefs.lstDailyRewardPrefs[0].Claim();
  Relaunch("2027-02-01T20:00:00");
  // The claim alone does not open the second day; the date has to change as well.
  EXPECT_EQ(Calendar(), "xLLLLLL");
  Relaunch("2027-02-05");
  // Four days later, still only one more day opens.
  EXPECT_EQ(Calendar(), "x?LLLLL");

  const DB_DailyReward_Model& first = Tables().DB_DailyReward.GetModel(0);
  EXPECT_EQ(&first.GetRewards(), &first.rewards);
  for (DailyRewardPrefs& day : Progress().GameDailyRewardPrefs.lstDailyRewardPrefs) day.Claim();
  Relaunch("2027-02-06");
  EXPECT_EQ(Calendar(), "?LLLLLL");
  // Compared by address, since the question is which of the two lists is in use. It switches once
  // a full round has been claimed and the calendar has begun again.
  EXPECT_EQ(&first.GetRewards(), &first.rewards2);
}

TEST_F(RewardTracksTest, QuestsFillTheBoxAndStartAfreshOnANewDay) {
  // The reference is used across relaunches, so loading must refill this record in place.
  GameQuestPrefs& quests = Progress().GameQuestPrefs;
  DB_Quest& table = DataConnector::Instance().DB_Quest;
  table.Edit(0).exp = 60;
  table.Edit(1).exp = 40;
  table.Edit(1).max_count = 3;
  for (int count = 1; count <= 4; ++count) {
    quests.SetQuest(table.GetModel(1).quest_type);
    EXPECT_EQ(quests.CanClaim(), count >= 3);
  }
  quests.lstQuest[1].Claim();
  // Counting on after the claim must not make the quest claimable again.
  quests.lstQuest[1].SetCount();
  EXPECT_FALSE(quests.CanClaim());
  quests.lstQuest[0].Claim();
  // 60 and 40 make the 100 that opens the box.
  EXPECT_TRUE(quests.CanClaimQuestBox());
  quests.SetClaimQuestBox();

  Relaunch("2027-01-31T23:00:00");
  EXPECT_EQ(quests.GetCurrentExp(), 100);
  EXPECT_FALSE(quests.CanClaim());
  Relaunch("2027-02-01");
  EXPECT_EQ(quests.GetCurrentExp(), 0);
  EXPECT_EQ(quests.lstQuest[1].count, 0);
  EXPECT_FALSE(quests.claimQuestBox);
  // The third reward only has to exist; its content is left open.
  EXPECT_THAT(quests.lstQuestBox, ElementsAre(RewardInfo{ItemType::Coin, 300},
                                              RewardInfo{ItemType::Ticket, 1}, testing::_));
}

TEST_F(RewardTracksTest, TheEventCountsDaysOfPlayAndRunsForEightDays) {
  Game7DayMissionPrefs& event = Progress().Game7DayMissionPrefs;
  EXPECT_EQ(event.day, 1);
  EXPECT_EQ(event.lstDayMissionPrefs[0].count, 0);
  EXPECT_TRUE(event.Closed());
  event.Active();
  Relaunch("2027-02-08T09:59:59");
  event.Active();
  // One relaunch adds one day of play, although eight calendar days have begun since; the closing
  // time follows the clock instead, to the second.
  EXPECT_EQ(event.day, 2);
  EXPECT_EQ(event.lstDayMissionPrefs[0].count, 1);
  EXPECT_FALSE(event.Closed());
  SetClock("2027-02-08T10:00:00");
  EXPECT_TRUE(event.Closed());
}

TEST_F(RewardTracksTest, TheEventsDotAsksWhetherThatDayOffersTheMission) {
  // Only days 2 and 4 offer this mission, and both ask for 2.
  DataConnector::Instance().DB_7DayMission.Edit(MissionType::Top1).lstCount = {0, 2, 0, 2, 0, 0, 0};
  Game7DayMissionPrefs& event = Progress().Game7DayMissionPrefs;
  DayMissionPrefs& wins = event.lstDayMissionPrefs[1];
  event.day = 3;
  event.Set7DayMission(MissionType::Top1);
  // Day 1 asks for 0, so the record itself says yes, but the event must not show a dot for a day
  // without the mission.
  EXPECT_TRUE(wins.CanClaim(1));
  EXPECT_FALSE(event.CanClaim());
  event.Set7DayMission(MissionType::Top1);
  EXPECT_TRUE(event.CanClaim());
  wins.Claim(2);
  // Day 4 asks for the same 2 and has them, but the event is only at day 3.
  EXPECT_FALSE(event.CanClaim());
  EXPECT_THAT(event.GetMissionOfDay(2), testing::Contains(&wins));
  EXPECT_THAT(event.GetMissionOfDay(3), testing::Not(testing::Contains(&wins)));

  event.SetExp(Tables().DB_7DayMission_Box.GetModel(0).exp);
  event.CheckUnlockReward();
  EXPECT_TRUE(event.CanClaim());
  EXPECT_FALSE(event.lstDayMissionProgressPrefs[1].CanClaim());

  // Days run from 1 to 7. 0 and 8 are logged and claim nothing; 8 is reported as 7 because the
  // list counts from 0.
  wins.Claim(0);
  wins.Claim(8);
  EXPECT_THAT(log.Errors(),
              ElementsAre("Check day in DayMissionPrefs: 0", "Check day in lstMissionPrefs: 7"));
}

TEST_F(RewardTracksTest, PrizeQueuesAlternateAndRefillOnlyWhenEmpty) {
  GameRewardPrefs& rewards = Progress().GameRewardPrefs;
  // Lights and other parts take turns until the four lights are used up.
  EXPECT_EQ(KindsOf(rewards.lstReward_Special), "LPLPLPLPPP");
  rewards.SetRewardProgress(90);
  rewards.SetRewardProgress(30);
  // 90 and 30 would make 120, which is held at 100; the old value stays beside it.
  EXPECT_EQ(rewards.numberRewardProgress, 100);
  EXPECT_EQ(rewards.numberRewardProgress_Old, 90);

  const int prize = rewards.GetRewardProgress_Normal()->id;
  // Asking does not use up a normal prize; it stays in front until it is removed.
  EXPECT_EQ(rewards.GetRewardProgress_Normal()->id, prize);
  rewards.RemoveReward_Normal(prize);
  rewards.GetRewardProgress_Special()->Claim();
  // Each ask takes a prize off the special queue, otherwise this loop would not end.
  while (rewards.GetRewardProgress_Special()) {
  }
  Relaunch("2027-01-31");
  // The prize was removed but never claimed, so a refill could bring it back; it stays away
  // because the normal queue was not empty.
  EXPECT_THAT(rewards.lstReward_Normal, testing::Not(testing::Contains(prize)));
  // The emptied queue is refilled without the claimed light, so three are left to alternate.
  EXPECT_EQ(KindsOf(rewards.lstReward_Special), "LPLPLPPPP");
}

TEST_F(RewardTracksTest, ABoxGivesItsSecondListOnceThePrizeIsOwned) {
  const std::vector<RewardInfo> second = {{ItemType::Coin, 7}, {ItemType::Nitro, 1}};
  const DB_7DayMission_Box_Model carBox{0, 1, {{ItemType::Car, 1, 5}}, second};
  EXPECT_TRUE(carBox.GetRewards().mainReward);
  Progress().GameCarPrefs.UnlockCar(5);
  EXPECT_FALSE(carBox.GetRewards().mainReward);
  EXPECT_EQ(carBox.GetRewards().rewards, second);

  const DB_7DayMission_Box_Model lightBox{0, 1, {{ItemType::SpecialLight, 1}}, second};
  // Claiming the offered light is what moves the loop on: each round has to offer one not yet
  // owned, until none is left.
  for (BoxRewards box = lightBox.GetRewards(); box.mainReward; box = lightBox.GetRewards()) {
    CarMaterialPrefs& part = *Progress().GameCarPrefs.GetMaterialByID(box.rewards.at(0).id);
    ASSERT_FALSE(part.Claimed());
    EXPECT_EQ(part.materialType, MaterialType::Light);
    part.Claim();
  }
  // Once the lights run out, this box gives just the first entry of the second list, where the car
  // box gave both.
  EXPECT_THAT(lightBox.GetRewards().rewards, ElementsAre(second[0]));
  // Lights won through a box may still wait in the special queue, which has to pass over them.
  EXPECT_FALSE(Progress().GameRewardPrefs.GetRewardProgress_Special()->Claimed());
}

}  // namespace
}  // namespace Ostrel
