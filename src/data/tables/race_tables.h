#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "data/tables/db_table.h"

// What a race is built from and what it pays.
namespace Ostrel {

struct DB_GameOver_Model {
  int id = 0;
  std::vector<RewardInfo> rewards;
  int exp = 0;

  RewardInfo GetReward() const { return FirstReward(rewards); }
  void Serialize(Framework::Archive& archive);
};

// The prize of each finishing place; the key is the place less one.
struct DB_GameOver : DB_Table<int, DB_GameOver_Model> {
  DB_GameOver() : DB_Table("race_rewards", "DB_GameOver_Model") {}
};

struct DB_Gacha_Model {
  int id = 0;
  int percent = 0;
  bool isSpecial = false;  // Holds the grand prize, when there is one.
  std::vector<RewardInfo> rewards;

  RewardInfo GetReward() const { return FirstReward(rewards); }
  void Serialize(Framework::Archive& archive);
};

// One row for each chest.
struct DB_Gacha : DB_Table<int, DB_Gacha_Model> {
  DB_Gacha() : DB_Table("gacha", "DB_Gacha_Model") {}
};

struct DB_Flag_Model {
  std::string countryCode;
  std::string sprIcon;

  void Serialize(Framework::Archive& archive);
};

// Flags by two-letter lower-case country code, in the order of the flag picker.
struct DB_Flag : DB_Table<std::string, DB_Flag_Model> {
  DB_Flag();

  using DB_Table::GetModel;
  // By position in the picker; a miss logs an error and gives the first flag.
  const DB_Flag_Model& GetModel(int index) const;
  const DB_Flag_Model& GetRandomFlag(Random& random = Random::Game()) const;
};

// The built-in maps as template paths; entry i is level i + 1.
struct DB_MapList {
  std::vector<std::string> maps_Android;

  const std::vector<std::string>& Maps() const { return maps_Android; }
  void Serialize(Framework::Archive& archive);
};

}  // namespace Ostrel
