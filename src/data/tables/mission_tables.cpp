/*
 * Answers what quests, daily rewards and the seven-day missions ask for and pay out. Days count
 * from 1, and the per-day lists are read through one checked helper that gives 0 outside their
 * range. Some rewards depend on saved progress or on chance, so the same row can answer
 * differently from one call to the next.
 */
#include "data/tables/mission_tables.h"

#include "engine/core/log.h"
#include "framework/utilities/helper.h"
#include "data/data_manager.h"

namespace Ostrel {

using Framework::Archive;

namespace {

// A day's entry in one of a mission's lists, or 0.
int OnDay(const std::vector<int>& list, int day) {
  if (day < 1) {
    Log::Error("Check day: {}", day);
  } else if (day > std::ssize(list)) {
    Log::Error("Check List Count: {}", day);
  } else {
    // Day 1 is entry 0, and the checks above keep the index within the list.
    return list[day - 1];
  }
  return 0;
}

}  // namespace

void DB_Quest_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("name", name);
  archive.Member("quest_type", quest_type);
  archive.Member("rewards", rewards);
  archive.Member("max_count", max_count);
  archive.Member("exp", exp);
}

std::vector<RewardInfo> DB_Quest::GetRewardInfoQuestBox() const {
  // Drawn anew at each call, so a caller that shows the box and then grants it must keep the one
  // result.
  const bool nitro = Framework::Helper::RandomResult_100Percent(50);
  return {{ItemType::Coin, 300},
          {ItemType::Ticket, 1},
          {nitro ? ItemType::Nitro : ItemType::Shield, 1}};
}

// isSecondReward is set when the login calendar starts over, and from then on the second list
// pays. The result refers into this row, so it lasts no longer than the row does.
const std::vector<RewardInfo>& DB_DailyReward_Model::GetRewards() const {
  return Progress().GameDailyRewardPrefs.isSecondReward ? rewards2 : rewards;
}

void DB_DailyReward_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("rewards", rewards);
  archive.Member("rewards2", rewards2);
}

bool DB_7DayMission_Model::IsActive(int day) const { return OnDay(lstCount, day) > 0; }

// A day that is inactive or out of range still gives 1, so this cannot tell whether a mission
// runs; IsActive does.
int DB_7DayMission_Model::MaxCount(int day) const { return std::max(OnDay(lstCount, day), 1); }

int DB_7DayMission_Model::Exp(int day) const { return std::max(OnDay(lstExp, day), 1); }

RewardInfo DB_7DayMission_Model::GetReward(int day) const {
  return FirstReward(GetListReward(day));
}

std::vector<RewardInfo> DB_7DayMission_Model::GetListReward(int day) const {
  // IsActive checks lstCount alone, so lstCoin must reach as far as the active days: at() throws
  // if it is shorter.
  if (IsActive(day)) return lstCoin.at(day - 1);
  return {{ItemType::Coin, 1}};
}

void DB_7DayMission_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("missionType", missionType);
  archive.Member("name", name);
  archive.Member("lstCount", lstCount);
  archive.Member("lstExp", lstExp);
  archive.Member("lstCoin", lstCoin);
}

BoxRewards DB_7DayMission_Box_Model::GetRewards() const {
  // Both lists must hold something before the calls to front() below.
  if (rewards.empty() || rewards2.empty()) {
    Log::Error("Check Reward DB_7DayMission_Box_Model");
    return {rewards};
  }
  const RewardInfo& prize = rewards.front();
  // The first reward decides for the whole box: if its car is already owned, all of rewards2 is
  // given instead.
  if (prize.rewardType == ItemType::Car && Progress().GameCarPrefs.CarUnlocked(prize.id)) {
    return {rewards2, false};
  }
  const bool isPaint = prize.rewardType == ItemType::SpecialPaint;
  if (!isPaint && prize.rewardType != ItemType::SpecialLight) return {rewards};

  const MaterialType kind = isPaint ? MaterialType::Paint : MaterialType::Light;
  if (const auto part = Progress().GameRewardPrefs.GetRandomSpecialEquipment(kind)) {
    // The row names just the kind of part, and the id is filled in here: a SpecialPaint prize with
    // part 31 drawn becomes one SpecialPaint with id 31.
    return {{{prize.rewardType, 1, *part}}};
  }
  // No part could be drawn, so the first entry of rewards2 stands in, without its id.
  return {{{rewards2.front().rewardType, rewards2.front().number}}, false};
}

void DB_7DayMission_Box_Model::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("exp", exp);
  archive.Member("rewards", rewards);
  archive.Member("rewards2", rewards2);
}

}  // namespace Ostrel
