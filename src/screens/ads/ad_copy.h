#pragma once

#include <string_view>

#include "data/tables/car_tables.h"

// What our own ads are about. Each is picked by a number of the caller's, so that showing an ad
// draws nothing from the game's random stream.
namespace Ostrel {

struct Tip {
  std::string_view icon;
  std::string_view headline;
  std::string_view text;
};

const Tip& TipAt(unsigned number);
const DB_Car_Model& FeaturedCarAt(unsigned number);

}  // namespace Ostrel
