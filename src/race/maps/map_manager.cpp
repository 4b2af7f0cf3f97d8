/*
 * Picks the map for a level and brings cached downloads up to date. The reply to the metadata
 * request fills mapList; a later check looks the level up there, waits a frame, compares versions
 * and starts a download if they differ. Until that reply is in, a check finds nothing and fetches
 * nothing. GetMap doesn't use the list: it asks the cache by level and falls back to a built-in
 * map.
 */
#include "race/maps/map_manager.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/os/device.h"
#include "platform/platform.h"
#include "data/data_connector.h"

namespace Ostrel {
namespace {

constexpr size_t kMaxListBytes = 256 * 1024;

Templates::Builder BuiltInMap(int level) {
  const std::vector<std::string>& maps = Tables().DB_MapList.Maps();
  const auto number = static_cast<size_t>(std::max(level, 1));
  // With 10 maps, level 10 takes index 9, level 11 takes index 1 and level 20 takes index 0. An
  // empty table skips the modulo, which would divide by zero, and at() then throws.
  const size_t index = number <= maps.size() || maps.empty() ? number - 1 : number % maps.size();
  return Templates::Get(maps.at(index));
}

void LogDownload(const MapInfo& map, const std::string& url, const MapCache::Outcome& outcome) {
  switch (outcome.kind) {
    using enum MapCache::Outcome::Kind;
    case Saved:
      return Log::Error("MapManager: Map {} đã được tải về thành công!", map.name);
    case RequestFailed:
      return Log::Error("MapManager: Lỗi tải map {}: {}", map.name, outcome.error);
    case Empty:
      return Log::Error("MapManager: Lỗi: Dữ liệu tải về từ {} bị rỗng!", url);
    case NoTrack:
      return Log::Error("MapManager: {} is no map to race, and the cached one stays: {}", url,
                        outcome.error);
    case WriteFailed:
      return Log::Error("MapManager: Lỗi khi ghi file: {}", outcome.error);
  }
}

}  // namespace

void MapManager::OnCreate() {
  SingletonDontDestroy::OnCreate();
  HOST_URL = Platform::Get().settings.contentUrl;
  // The file name is appended without a separator, so the setting has to end in its own slash.
  if (!HOST_URL.empty()) METADATA_URL = HOST_URL + kMapListName;
  cache = MapCache(Device::Get().DataFolder());
}

Templates::Builder MapManager::GetMap(int level) const {
  try {
    // A null builder means that nothing is cached, which is normal and not logged. A cached file
    // that can't be raced throws instead, and is logged before the built-in map takes over.
    if (Templates::Builder downloaded = cache.Load(BundleNameOf(level))) return downloaded;
  } catch (const std::exception& error) {
    Log::Error("MapManager: Racing the built-in map in place of {}", error.what());
  }
  return BuiltInMap(level);
}

void MapManager::CheckLoadMapFromServer(int curLevel, bool isNextLevel) {
  const int id = AddSaturated(curLevel, isNextLevel ? 1 : 0);
  Log::Error("MapManager: Load map kế: {}MapList: {}", id, mapList.size());
  const auto listed = std::ranges::find(mapList, id, &MapInfo::id);
  if (listed == mapList.end()) return Log::Error("MapManager: Map này có sẵn, không cần tải");
  StartRoutine(FetchIfStale(*listed));
}

void MapManager::LoadMapMetadataAsync() {
  Device::Get().web.Get({METADATA_URL, kMaxListBytes}, {*this, &MapManager::OnMetadata});
}

void MapManager::OnMetadata(const WebResponse& response) {
  if (!response.Succeeded()) return Log::Error("MapManager: Lỗi tải metadata: {}", response.error);
  if (response.body.empty()) return Log::Error("MapManager: Lỗi parse metadata");
  try {
    // Parsing finishes before the assignment, so a text that throws leaves the earlier list in
    // place.
    mapList = ParseMapList(response.body);
    Log::Error("MapManager: Tải metadata thành công!: {}", mapList.size());
  } catch (const JsonError& error) {
    Log::Error("MapManager: Lỗi parse metadata: {}", error.what());
  }
}

// Takes the map by value: the routine is suspended for a frame, and a reference into mapList would
// dangle if a new list replaced it meanwhile.
Routine MapManager::FetchIfStale(MapInfo map) {
  co_await NextFrame();
  if (MapAvailable(map)) co_return;
  Log::Error("MapManager: Load map moi");
  LoadRemoteMapAsync(map);
}

bool MapManager::MapAvailable(const MapInfo& map) const {
  const std::optional<std::string> cached = cache.VersionOf(map);
  if (!cached) return false;
  // Versions are compared as text, so any difference counts, even an older version on the server.
  const bool same = *cached == map.version;
  Log::Error("MapManager: {}", same ? "Thấy cùng version rồi" : "Khác version");
  return same;
}

void MapManager::LoadRemoteMapAsync(const MapInfo& map) {
  const std::string url = HOST_URL + map.bundleName;
  cache.Download(url, map, {*this, [map, url](const MapCache::Outcome& outcome) {
                              LogDownload(map, url, outcome);
                            }});
}

}  // namespace Ostrel
