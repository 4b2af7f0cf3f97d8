/*
 * Uses the cached bundle if its version matches, and otherwise downloads it first; both ways meet
 * in Load. OnDownloaded and Load set `finished` before doing anything else, so failures end the
 * wait too, while `instance` is filled only by a build that worked.
 */
#include "map_tool/map_bundle_test_loader.h"

#include "engine/core/log.h"
#include "engine/os/device.h"

namespace Ostrel {

void MapBundleTestLoader::OnFirstFrame() {
  // Opened here and not in the constructor, so it takes the data folder in use at the first frame.
  cache = MapCache(Device::Get().DataFolder());
  if (cache.VersionOf(map) == map.version) {
    Log::Info("Dùng file đã lưu: {}", map.bundleName);
    return Load();
  }
  Log::Info("Đang tải file mới: {}", map.bundleName);
  cache.Download(serverUrl + map.bundleName, map, {*this, &MapBundleTestLoader::OnDownloaded});
}

void MapBundleTestLoader::OnDownloaded(const MapCache::Outcome& outcome) {
  finished = true;
  switch (outcome.kind) {
    using enum MapCache::Outcome::Kind;
    case Saved:
      Log::Info("Đã lưu: {}", map.bundleName);
      return Load();
    case Empty:
      return Log::Warning("Không tìm thấy nội dung: {}", map.bundleName);
    case RequestFailed:
    case NoTrack:
    case WriteFailed:
      return Log::Error("Lỗi tải map: {}", outcome.error);
  }
}

void MapBundleTestLoader::Load() {
  finished = true;
  try {
    const Templates::Builder builder = cache.Load(map.bundleName);
    // An empty builder is no exception, so it needs its own way out before Instantiate.
    if (!builder) return Log::Warning("Không tìm thấy nội dung: {}", map.bundleName);
    instance = Templates::Instantiate("Map", builder);
    Log::Info("Đã nạp: {}", map.bundleName);
  } catch (const std::exception& error) {
    Log::Error("Lỗi tải map: {}", error.what());
  }
}

}  // namespace Ostrel
