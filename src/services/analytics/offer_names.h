#pragma once

// What an offer screen reports about itself. Analytics is sent the members' names.
namespace Ostrel {

// How the screen was opened. `automatic`, by the offer chain, is sent as "auto".
enum class IAPStatusShow { none, click, automatic };

enum class ProductName {
  none,
  car_pack,
  free_booster_pack,
  no_ads,
  special_offer,
  starter_pack,
  vip_pack
};

// The screen.
enum class IAPPoint {
  none,
  popup_car_pack,
  popup_free_booster_pack,
  popup_no_ads,
  popup_special_offer,
  popup_starter_pack,
  popup_vip_pack
};

}  // namespace Ostrel
