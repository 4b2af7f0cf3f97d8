#pragma once

#include "framework/events/singleton.h"
#include "services/analytics/offer_names.h"

namespace Ostrel {

// Opens the offer, reward and settings screens for callers that don't know them. Each opener passes
// on to ScreenOpeners.
class UIManager : public Framework::SingletonDontDestroy<UIManager> {
 public:
  void OnButtonSetting();
  void OnStarterPack(IAPStatusShow status, Action<> onClose);
  void OnSpecialOffer(IAPStatusShow status, Action<> onClose);
  void OnCarPack(IAPStatusShow status, Action<> onClose);
  void OnVipPack(IAPStatusShow status, Action<> onClose);
  void OnNoAds(IAPStatusShow status, Action<> onClose);
  void OnFreeBooster(IAPStatusShow status, bool isFree, bool isNitro, Action<> onClose);
  void OnRate(bool secondTime, Action<> onClose);
  void On7DayMission(Action<> onClose);
  void OnDailyReward(Action<> onClose);
  // Does nothing while there is no tab bar.
  void OnShop();
};

// What the header's settings button is bound to.
class Currency : public Component {
 public:
  void ButtonSetting() { UIManager::Instance().OnButtonSetting(); }
};

}  // namespace Ostrel
