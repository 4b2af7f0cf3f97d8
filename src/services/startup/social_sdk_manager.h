#pragma once

#include "framework/events/singleton.h"

namespace Ostrel {

// Starts the social network's SDK and tells it of the launch.
class SocialSdkManager : public Framework::SingletonDontDestroy<SocialSdkManager> {
 public:
  void OnCreate() override;

  void InstantiateSocialSdk();
  void InitCallback();
  void OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }
};

}  // namespace Ostrel
