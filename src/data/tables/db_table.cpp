/*
 * Keeps error logging out of the template's header, and gives callers a reward to grant even from
 * an empty list.
 */
#include "data/tables/db_table.h"

#include "engine/core/log.h"

namespace Ostrel {

void LogTableMiss(std::string_view tag, std::string_view key, int count) {
  Log::Error("Cant Find Item {}: {}Length: {}", tag, key, count);
}

RewardInfo FirstReward(const std::vector<RewardInfo>& rewards) {
  if (!rewards.empty()) return rewards.front();
  Log::Error("Reward Error");
  return {ItemType::Coin, 1};
}

}  // namespace Ostrel
