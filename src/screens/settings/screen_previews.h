#pragma once

#include "engine/scene/component.h"

namespace Ostrel {

// The developer's row of buttons under the settings, each of which opens a screen out of turn.
class ScreenPreviews : public Component {
 public:
  void ButtonNoAds();
  void ButtonVipPack();
  void ButtonCarPack();
  void ButtonStarterPack();
  void ButtonSpecialOfferPack();
  void ButtonFreeBooster();
  // These two move the real progress on, as a race would.
  void ButtonRewardProgress();
  void ButtonGacha();
  void ButtonRating();
  void ButtonGotoshop();
  void ButtonDailyReward();
  void Button7DayMission();
  void ButtonGameOver();

  // The place that the result screen is shown for.
  int rankTest = 5;
};

}  // namespace Ostrel
