#pragma once

#include <string>

#include "race/maps/map_cache.h"

namespace Ostrel {

// Takes one map through the cache and into the scene, telling each step: a trial of a server.
class MapBundleTestLoader : public Component {
 public:
  // `serverUrl` is the folder's address, with its slash.
  explicit MapBundleTestLoader(std::string serverUrl) : serverUrl(std::move(serverUrl)) {}

  void OnFirstFrame() override;

  bool IsFinished() const { return finished; }
  // Empty if it failed.
  Ref<Object> instance;

 private:
  void OnDownloaded(const MapCache::Outcome& outcome);
  void Load();

  const MapInfo map{.bundleName = "map_21.bundle", .version = "1.2.0"};
  std::string serverUrl;
  MapCache cache;
  bool finished = false;
};

}  // namespace Ostrel
