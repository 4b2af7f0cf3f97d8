#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/math.h"

namespace Ostrel {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };

struct AdInfo {
  std::string unit;
  // Who serves the ad.
  std::string network;
  // What an impression paid, in US dollars.
  double revenue = 0;
};

// What a network reports about the ads of one format.
struct AdEvents {
  Signal<const AdInfo&> loaded;
  Signal<const AdInfo&> loadFailed;
  Signal<const AdInfo&> displayFailed;
  Signal<const AdInfo&> hidden;
  Signal<const AdInfo&> revenuePaid;
};

// A banner lies at the bottom centre of the screen.
struct BannerOptions {
  // Lets the network choose its height.
  bool adaptive = false;
  Color background = kClear;
};

// A source of ads. Every event comes on the main thread, in a later frame than the call behind it.
class AdNetwork : public Tracked {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(std::string_view sdkKey) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  // Uses up the loaded ad and suspends the game under it. Ends in `hidden` or `displayFailed`.
  virtual void Show(AdFormat format, const std::string& unit) = 0;

  virtual void CreateBanner(const std::string& unit, const BannerOptions& options) = 0;
  virtual void SetBannerVisible(const std::string& unit, bool visible) = 0;

  AdEvents& Events(AdFormat format) { return events.at(static_cast<size_t>(format)); }

  Signal<> initialized;

 private:
  std::array<AdEvents, 4> events;
};

}  // namespace Ostrel
