/*
 * Replaces an ad network with one that records loads and shows, and leaves their outcome to the
 * test. The game calls Load and Show; the test answers with Fill or FailLoad, and with Close or
 * FailDisplay. Each answer is dispatched as an event for the unit of the latest matching request.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace Ostrel {

// An ad network that does nothing by itself: it notes what it is asked, and the test says what
// comes of it.
class ScriptedAds : public AdNetwork {
 public:
  struct Request {
    AdFormat format;
    std::string unit;
    double gameTime;
  };

  // The network owns the new object, so the reference lasts until `network` is replaced or reset.
  static ScriptedAds& Replace(std::unique_ptr<AdNetwork>& network) {
    network = std::make_unique<ScriptedAds>();
    return static_cast<ScriptedAds&>(*network);
  }

  void Initialize(std::string_view) override {}
  bool IsInitialized() const override { return true; }
  void Load(AdFormat format, const std::string& unit) override {
    loads.push_back({format, unit, Time::Now()});
  }
  bool IsReady(AdFormat format, const std::string&) const override {
    return ready.contains(format);
  }
  void Show(AdFormat format, const std::string& unit) override {
    // A filled ad can be shown once; the format needs another Fill to be ready again.
    ready.erase(format);
    shown.push_back({format, unit, Time::Now()});
  }
  void CreateBanner(const std::string&, const BannerOptions&) override {}
  void SetBannerVisible(const std::string&, bool visible) override { bannerVisible = visible; }

  // These answer the last load of that format.
  void Fill(AdFormat format) {
    // Marked ready before the event goes out, so a listener that asks IsReady at once gets true.
    ready.insert(format);
    Events(format).loaded.Dispatch(LastLoaded(format));
  }
  void FailLoad(AdFormat format) { Events(format).loadFailed.Dispatch(LastLoaded(format)); }

  // These end the last show.
  void Close() { Events(LastShown().format).hidden.Dispatch({LastShown().unit}); }
  void FailDisplay() { Events(LastShown().format).displayFailed.Dispatch({LastShown().unit}); }

  std::vector<Request> loads;
  std::vector<Request> shown;
  std::set<AdFormat> ready;
  bool bannerVisible = false;

 private:
  // With nothing shown, the index wraps round and at() throws.
  const Request& LastShown() const { return shown.at(shown.size() - 1); }

  AdInfo LastLoaded(AdFormat format) const {
    AdInfo info{.network = "Some_Network"};
    // Later loads overwrite earlier ones: after loads of units A and B in one format, B is
    // reported. Without a matching load the unit keeps its initial value.
    for (const Request& load : loads) {
      if (load.format == format) info.unit = load.unit;
    }
    return info;
  }
};

}  // namespace Ostrel
