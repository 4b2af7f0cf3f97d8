#include "race/maps/map_cache.h"

#include "engine/core/json.h"
#include "engine/os/device.h"
#include "race/track/map_builder.h"
#include "race/track/track_plan.h"

namespace Ostrel {
namespace {

MapCache::Outcome OutcomeOf(const WebResponse& response, std::error_code writeError) {
  using enum MapCache::Outcome::Kind;
  if (!response.Succeeded()) return {RequestFailed, response.error};
  if (response.body.empty()) return {Empty};
  if (writeError) return {WriteFailed, writeError.message()};
  return {Saved};
}

}  // namespace

std::optional<std::string> MapCache::VersionOf(const MapInfo& map) const {
  return FileExists(BundlePath(map)) ? ReadFile(VersionPath(map)) : std::nullopt;
}

void MapCache::Download(const std::string& url, const MapInfo& map,
                        Action<const Outcome&> onDone) const {
  const auto writeError = std::make_shared<std::error_code>();
  const auto write = [cache = *this, map, writeError](const WebResponse& response) {
    if (!response.body.empty()) *writeError = cache.Store(map, response.body);
  };
  const auto report = [onDone, writeError](const WebResponse& response) {
    onDone(OutcomeOf(response, *writeError));
  };
  Device::Get().web.Get({url, kMostTrackBytes, write}, {Device::Get(), report});
}

Templates::Builder MapCache::Load(const std::string& bundleName) const {
  const Path path = folder / bundleName;
  if (folder.empty() || !FileExists(path)) return nullptr;
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw JsonError(bundleName + ": cannot be read");
  return LoadMapTemplate(*text, bundleName);
}

std::error_code MapCache::Store(const MapInfo& map, std::string_view bytes) const {
  if (folder.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  if (const std::error_code error = ReplaceFile(BundlePath(map), bytes)) return error;
  // Written last, so that a download cut short never passes for the new version.
  return ReplaceFile(VersionPath(map), map.version);
}

}  // namespace Ostrel
