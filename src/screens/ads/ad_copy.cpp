/*
 * Supplies the words and cars of the local ads: a fixed list of tips, and the rows of the car
 * table, both reached by a number that wraps around, so a counter can simply keep going up.
 */
#include "screens/ads/ad_copy.h"

#include "data/data_connector.h"

namespace Ostrel {
namespace {

constexpr Tip kTips[] = {
    {"icons/nitro", "LIGHT IT ON THE STRAIGHT", "Nitro gains you most where the road is clear."},
    {"icons/shield", "SHIELD UP", "With a shield raised, no trap can wreck you."},
    {"icons/ticket", "GOT A TICKET?", "One ticket pays for any video reward at once."},
    {"icons/trophy", "EVERY PLACE COUNTS", "The higher you finish, the more coins you win."},
    {"icons/gift", "CHESTS AHEAD", "Every fourth level ends with chests to open."},
    {"icons/paint", "MAKE IT YOURS", "Fit wheels, wings, paint and lights in the garage."},
    {"icons/handling", "EASY DOES IT", "Short drags steer best. Lift your finger to slow down."},
    {"icons/calendar", "SEE YOU TOMORROW", "Quests and free gifts are new every day."},
};

}  // namespace

// With eight tips, number 11 gives 11 % 8 = 3, the trophy tip.
const Tip& TipAt(unsigned number) { return kTips[number % std::size(kTips)]; }

const DB_Car_Model& FeaturedCarAt(unsigned number) {
  const auto& cars = Tables().DB_Car.GetDB();
  return cars.at(number % std::max<size_t>(cars.size(), 1)).row;
}

}  // namespace Ostrel
