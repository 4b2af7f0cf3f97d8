#pragma once

#include <string>
#include <vector>

#include "engine/os/web_client.h"
#include "framework/events/singleton.h"
#include "race/maps/map_cache.h"

namespace Ostrel {

// Gives each level its map: a downloaded one if the cache has it, or else a built-in one. Whatever
// goes wrong is only logged.
class MapManager : public Framework::SingletonDontDestroy<MapManager> {
 public:
  void OnCreate() override;
  void OnFirstFrame() override { LoadMapMetadataAsync(); }

  // For Templates::Instantiate. The root that it builds on gains a Map.
  Templates::Builder GetMap(int level) const;

  // Downloads the map of that level, or of the next, in the background if the server has a version
  // that the cache lacks.
  void CheckLoadMapFromServer(int curLevel, bool isNextLevel);

 private:
  void LoadMapMetadataAsync();
  void OnMetadata(const WebResponse& response);
  Routine FetchIfStale(MapInfo map);
  bool MapAvailable(const MapInfo& map) const;
  void LoadRemoteMapAsync(const MapInfo& map);

  // Both are empty when no content server is set.
  std::string HOST_URL, METADATA_URL;
  MapCache cache;
  std::vector<MapInfo> mapList;
};

}  // namespace Ostrel
