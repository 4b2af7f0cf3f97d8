#pragma once

#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "data/enums.h"
#include "data/reward_info.h"
#include "services/analytics/offer_names.h"

namespace Ostrel {

// The screens that services open. They lie in a layer above, so app/ fills these in.
// A trailing Action<> runs when the screen closes.
class ScreenOpeners : public System {
 public:
  static ScreenOpeners& Get() { return World::Use<ScreenOpeners>(); }

  Action<Action<>> setting;
  Action<IAPStatusShow, Action<>> starterPack;
  Action<IAPStatusShow, Action<>> specialOffer;
  Action<IAPStatusShow, Action<>> carPack;
  Action<IAPStatusShow, Action<>> vipPack;
  Action<IAPStatusShow, Action<>> noAds;
  Action<IAPStatusShow, bool /*isFree*/, bool /*isNitro*/, Action<>> freeBooster;
  Action<bool /*secondTime*/, Action<>> rating;
  Action<Action<>> sevenDayMission;
  Action<Action<>> dailyReward;
  Action<Action<>> lightUpStar;
  // Does nothing while there is no tab bar.
  Action<FutureMainMenuType> selectTab;

  Action<const std::vector<RewardInfo>&, float /*multiply*/, Action<>> reward;
  Action<const RewardInfo&, Ref<Object> /*from*/, Ref<Object> /*to*/> collectItem;
  Action<const std::string&> notification;
  Action<Action<>> adsBreak;
  Action<Action<> /*onUpdate*/> forceUpdate;
  Action<const std::string& /*sceneKey*/, Action<SceneLoad> /*onLoaded*/> firstLoading;

  // Whether that screen is up, told into the argument. Read through Ask.
  Action<bool&> isTabBarOpen;
  Action<bool&> isRewardOpen;
  Action<bool&> isTutorialOpen;

  // No, for one that app/ has not filled in.
  static bool Ask(const Action<bool&>& isOpen) {
    bool open = false;
    isOpen(open);
    return open;
  }
};

}  // namespace Ostrel
