#pragma once

#include "platform/app_store.h"
#include "platform/settings.h"
#include "platform/social_network.h"
#include "platform/telephony.h"

namespace Ostrel {

// Has an update when the settings say so, and takes a review without showing a dialog.
class LocalStore : public AppStore {
 public:
  explicit LocalStore(const Settings& settings) : settings(settings) {}

  void CheckForUpdate(Action<const UpdateAnswer&> onAnswer) override;
  void RequestReview(Action<const ReviewAnswer&> onAnswer) override;
  void LaunchReview(const std::string& ticket, Action<const ReviewAnswer&> onEnded) override;

 private:
  const Settings& settings;
};

// Starts at once, tells nobody, and never hides the game.
class LocalSocialNetwork : public SocialNetwork {
 public:
  void Initialize(Action<> onFinished, Action<bool> onGameShown) override;
  bool IsInitialized() const override { return isInitialized; }
  void ReportActivation() override {}

 private:
  bool isInitialized = false;
};

// The country in the settings, or else that of the system's locale.
class LocaleTelephony : public Telephony {
 public:
  explicit LocaleTelephony(const Settings& settings) : settings(settings) {}

  std::string NetworkCountry() const override;

 private:
  const Settings& settings;
};

}  // namespace Ostrel
