#pragma once

#include <string>
#include <vector>

#include "data/tables/db_table.h"

// The daily quests, the login calendar and the seven-day event.
namespace Ostrel {

struct DB_Quest_Model {
  int id = 0;
  std::string name;
  QuestType quest_type = QuestType::Top1InARace;
  std::vector<RewardInfo> rewards;
  int max_count = 0;
  int exp = 0;  // Towards the day's quest box.

  RewardInfo GetReward() const { return FirstReward(rewards); }
  void Serialize(Framework::Archive& archive);
};

struct DB_Quest : DB_Table<int, DB_Quest_Model> {
  DB_Quest() : DB_Table("quests", "Quest") {}

  // Rolls the contents of a day's quest box.
  std::vector<RewardInfo> GetRewardInfoQuestBox() const;
};

struct DB_DailyReward_Model {
  int id = 0;
  std::vector<RewardInfo> rewards;   // The first time through the calendar.
  std::vector<RewardInfo> rewards2;  // Every time after that.

  // The list for the cycle that the player is in.
  const std::vector<RewardInfo>& GetRewards() const;
  RewardInfo GetReward() const { return FirstReward(rewards); }
  void Serialize(Framework::Archive& archive);
};

struct DB_DailyReward : DB_Table<int, DB_DailyReward_Model> {
  DB_DailyReward() : DB_Table("daily_rewards", "DB_DailyReward_Model") {}
};

// Days count from 1. A day outside the event logs an error and reads as one with no mission.
struct DB_7DayMission_Model {
  int id = 0;
  MissionType missionType = MissionType::Login;
  std::string name;  // A format: {0} is the day's target.
  std::vector<int> lstCount;
  std::vector<int> lstExp;
  std::vector<std::vector<RewardInfo>> lstCoin;

  bool IsActive(int day) const;
  // These two are never below 1.
  int MaxCount(int day) const;
  int Exp(int day) const;
  // One coin on a day with no mission.
  RewardInfo GetReward(int day) const;
  std::vector<RewardInfo> GetListReward(int day) const;

  void Serialize(Framework::Archive& archive);
};

struct DB_7DayMission : DB_Table<MissionType, DB_7DayMission_Model> {
  static constexpr int kDays = 7;

  DB_7DayMission() : DB_Table("missions", "DB_7DayMission_Model") {}
};

struct BoxRewards {
  std::vector<RewardInfo> rewards;
  bool mainReward = true;  // False when the player has the main prize and gets the second list.
};

struct DB_7DayMission_Box_Model {
  int id = 0;
  int exp = 0;  // The event points that open the box.
  std::vector<RewardInfo> rewards;
  std::vector<RewardInfo> rewards2;

  // What the box would give now. A special paint or light is drawn anew on each call.
  BoxRewards GetRewards() const;
  RewardInfo GetReward_1() const { return FirstReward(rewards); }
  RewardInfo GetReward_2() const { return FirstReward(rewards2); }
  void Serialize(Framework::Archive& archive);
};

struct DB_7DayMission_Box : DB_Table<int, DB_7DayMission_Box_Model> {
  DB_7DayMission_Box() : DB_Table("mission_boxes", "DB_7DayMission_Box_Model") {}
};

}  // namespace Ostrel
