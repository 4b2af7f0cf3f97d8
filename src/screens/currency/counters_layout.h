#pragma once

#include "engine/ui/builder.h"
#include "data/enums.h"

namespace Ostrel {

// A pill with the balance of coins, nitro, shields or tickets, named after its class, such as
// "CoinValidate". With `leadsToShop` it has a plus, once the shop is open.
ui::Builder Counter(ui::Builder parent, ItemType currency, bool leadsToShop = false);

}  // namespace Ostrel
