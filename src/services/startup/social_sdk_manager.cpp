/*
 * Starts the SDK on creation, or only reports the activation if it is already running. While the
 * SDK hides the game, time stands still.
 */
#include "services/startup/social_sdk_manager.h"

#include "engine/core/log.h"
#include "platform/platform.h"

namespace Ostrel {

void SocialSdkManager::OnCreate() {
  SingletonDontDestroy::OnCreate();
  InstantiateSocialSdk();
}

void SocialSdkManager::InstantiateSocialSdk() {
  SocialNetwork& social = *Platform::Get().social;
  if (social.IsInitialized()) return social.ReportActivation();
  social.Initialize({*this, &SocialSdkManager::InitCallback},
                    {*this, &SocialSdkManager::OnHideGame});
}

void SocialSdkManager::InitCallback() {
  SocialNetwork& social = *Platform::Get().social;
  // The callback carries no result, so success is read from the SDK itself.
  if (social.IsInitialized()) return social.ReportActivation();
  Log::Info("Failed to initialize the social SDK");
}

}  // namespace Ostrel
