#pragma once

#include <string>

namespace Ostrel {

// One racer of a race.
struct RankInfo {
  int rank = 0;  // The place, from 1.
  std::string name;
  bool isPlayer = false;
};

}  // namespace Ostrel
