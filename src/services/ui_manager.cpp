/*
 * Forwards each call to the matching action in ScreenOpeners, which app/ fills in, so callers here
 * need no knowledge of the screens. No state is kept: the status and flags go through unchanged,
 * and the close action is moved along to the screen's opener.
 */
#include "services/ui_manager.h"

#include "services/screen_openers.h"

namespace Ostrel {

// The null close action means that nobody is told when the settings close.
void UIManager::OnButtonSetting() { ScreenOpeners::Get().setting(nullptr); }

void UIManager::OnStarterPack(IAPStatusShow status, Action<> onClose) {
  ScreenOpeners::Get().starterPack(status, std::move(onClose));
}

void UIManager::OnSpecialOffer(IAPStatusShow status, Action<> onClose) {
  ScreenOpeners::Get().specialOffer(status, std::move(onClose));
}

void UIManager::OnCarPack(IAPStatusShow status, Action<> onClose) {
  ScreenOpeners::Get().carPack(status, std::move(onClose));
}

void UIManager::OnVipPack(IAPStatusShow status, Action<> onClose) {
  ScreenOpeners::Get().vipPack(status, std::move(onClose));
}

void UIManager::OnNoAds(IAPStatusShow status, Action<> onClose) {
  ScreenOpeners::Get().noAds(status, std::move(onClose));
}

void UIManager::OnFreeBooster(IAPStatusShow status, bool isFree, bool isNitro, Action<> onClose) {
  ScreenOpeners::Get().freeBooster(status, isFree, isNitro, std::move(onClose));
}

void UIManager::OnRate(bool secondTime, Action<> onClose) {
  ScreenOpeners::Get().rating(secondTime, std::move(onClose));
}

void UIManager::On7DayMission(Action<> onClose) {
  ScreenOpeners::Get().sevenDayMission(std::move(onClose));
}

void UIManager::OnDailyReward(Action<> onClose) {
  ScreenOpeners::Get().dailyReward(std::move(onClose));
}

// The shop is a tab of the lobby, so it is selected rather than opened, and takes no close action.
void UIManager::OnShop() { ScreenOpeners::Get().selectTab(FutureMainMenuType::Shop); }

}  // namespace Ostrel
