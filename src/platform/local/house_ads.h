/*
 * An ad network that lives in a few fields: `ready` holds what is loaded, and the flags track one
 * full-screen card and one banner. Platform makes two of these, which share settings and display
 * but keep their own state.
 */
#pragma once

#include <set>
#include <string>
#include <utility>

#include "platform/platform.h"

namespace Ostrel {

// An ad network whose ads are our own cards about the game. Nothing leaves the machine.
class HouseAds : public AdNetwork {
 public:
  HouseAds(std::string name, const Settings& settings, const AdDisplay& display)
      : name(std::move(name)), settings(settings), display(display) {}

  void Initialize(std::string_view sdkKey) override;
  bool IsInitialized() const override { return isInitialized; }

  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit) const override;
  void Show(AdFormat format, const std::string& unit) override;

  void CreateBanner(const std::string& unit, const BannerOptions& options) override;
  void SetBannerVisible(const std::string& unit, bool visible) override;

 private:
  using Event = Signal<const AdInfo&> AdEvents::*;

  // In the next frame.
  void Report(Event event, AdFormat format, const std::string& unit);
  void RefreshBanner();

  std::string name;
  // Held by reference, so a change to `adsAvailable` counts from the next Load, and the owner must
  // outlive this object.
  const Settings& settings;
  const AdDisplay& display;

  bool isInitialized = false;
  // Being a set, it holds a pair once: two loads of the same unit still allow one Show.
  std::set<std::pair<AdFormat, std::string>> ready;
  bool cardIsUp = false;

  std::string bannerUnit;
  BannerOptions bannerOptions;
  bool bannerWanted = false;
  bool bannerIsUp = false;
};

}  // namespace Ostrel
