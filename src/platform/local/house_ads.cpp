/*
 * Plays an ad network from memory: Load puts a format and unit into `ready`, Show takes the pair
 * out again, and the outcome of either goes out through Report, which posts the event instead of
 * dispatching it on the spot. The banner has its own path, where creating it and changing its
 * visibility both end in RefreshBanner.
 */
#include "platform/local/house_ads.h"

namespace Ostrel {
namespace {

// Nobody pays for these ads. The sums are of the size a real network reports, by format.
constexpr std::array kRevenue = {0.006, 0.012, 0.004, 0.0002};

}  // namespace

void HouseAds::Initialize(std::string_view) {
  World::Post({*this, [this] {
                 if (!std::exchange(isInitialized, true)) initialized.Dispatch();
               }});
}

void HouseAds::Load(AdFormat format, const std::string& unit) {
  if (!settings.adsAvailable) return Report(&AdEvents::loadFailed, format, unit);
  ready.emplace(format, unit);
  Report(&AdEvents::loaded, format, unit);
}

bool HouseAds::IsReady(AdFormat format, const std::string& unit) const {
  return ready.contains({format, unit});
}

void HouseAds::Show(AdFormat format, const std::string& unit) {
  if (ready.erase({format, unit}) == 0 || cardIsUp) {
    return Report(&AdEvents::displayFailed, format, unit);
  }
  // Set before the card is asked for, because without a display `onClosed` runs within this call
  // and must be the last to write the flag.
  cardIsUp = true;
  Report(&AdEvents::revenuePaid, format, unit);
  const Action<> onClosed{*this, [this, format, unit] {
                            cardIsUp = false;
                            Report(&AdEvents::hidden, format, unit);
                          }};
  if (display.showCard) {
    display.showCard(format, onClosed);
  } else {
    onClosed();
  }
}

void HouseAds::CreateBanner(const std::string& unit, const BannerOptions& options) {
  bannerUnit = unit;
  bannerOptions = options;
  Load(AdFormat::Banner, unit);
  World::Post({*this, &HouseAds::RefreshBanner});
}

void HouseAds::SetBannerVisible(const std::string& unit, bool visible) {
  // Before CreateBanner there is no unit to compare with, so the wish is kept and the refresh that
  // CreateBanner posts acts on it.
  if (!bannerUnit.empty() && unit != bannerUnit) return;
  bannerWanted = visible;
  RefreshBanner();
}

void HouseAds::RefreshBanner() {
  const bool up = bannerWanted && IsReady(AdFormat::Banner, bannerUnit);
  // Only a change reaches the display, so revenue is reported once for each time the banner comes
  // up.
  if (up == std::exchange(bannerIsUp, up)) return;
  display.showBanner(up, bannerOptions);
  if (up) Report(&AdEvents::revenuePaid, AdFormat::Banner, bannerUnit);
}

void HouseAds::Report(Event event, AdFormat format, const std::string& unit) {
  const AdInfo info{unit, name, kRevenue.at(static_cast<size_t>(format))};
  World::Post({*this, [this, event, format, info] { (Events(format).*event).Dispatch(info); }});
}

}  // namespace Ostrel
