#pragma once

#include "data/enums.h"

namespace Ostrel {

namespace Framework {
class Archive;
}

struct RewardInfo {
  ItemType rewardType = ItemType::Coin;
  int number = 0;
  int id = 0;  // The row of the car, paint or light, for the kinds that name one.

  bool operator==(const RewardInfo&) const = default;
  void Serialize(Framework::Archive& archive);
};

}  // namespace Ostrel
