#pragma once

namespace Ostrel {

// Takes the coins and gives true, or else offers the way to the shop.
bool PayCoinsOrOfferShop(int price);

}  // namespace Ostrel
