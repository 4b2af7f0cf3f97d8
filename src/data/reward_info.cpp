/*
 * Passes a reward's kind, amount and row id through an archive, for the records that hold rewards.
 */
#include "data/reward_info.h"

#include "framework/storage/archive.h"
#include "data/enum_names.h"

namespace Ostrel {

using Framework::Archive;

void RewardInfo::Serialize(Archive& archive) {
  archive.Member("rewardType", rewardType);
  archive.Member("number", number);
  archive.Member("id", id);
}

}  // namespace Ostrel
