#include "race/maps/map_cache.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/os/device.h"
#include "race/track/map_builder.h"
#include "race/track/track_plan.h"

namespace Ostrel {
namespace {

// A version is a short text such as "1.0.0".
constexpr std::uintmax_t kMostVersionBytes = 1024;

// Nothing if there is no such file. A file larger than `mostBytes` is never read, nor one that is
// no plain file, such as a pipe that would hold up the race: `trouble` then says why.
std::optional<std::string> ReadCached(const Path& path, std::uintmax_t mostBytes,
                                      std::string& trouble) {
  std::error_code error;
  std::optional<std::string> bytes = ReadFile(path, error, mostBytes);
  if (bytes || error == std::errc::no_such_file_or_directory) return bytes;
  std::error_code ignored;
  if (error == std::errc::file_too_large) {
    trouble = fmt::format("larger than {} bytes", mostBytes);
  } else if (!std::filesystem::is_regular_file(path, ignored)) {
    trouble = "not a regular file";
  } else {
    trouble = error.message();
  }
  return std::nullopt;
}

template <class Written>
MapCache::Outcome OutcomeOf(const WebResponse& response, const Written& written) {
  using enum MapCache::Outcome::Kind;
  if (!response.Succeeded()) return {RequestFailed, response.error};
  if (response.body.empty()) return {Empty};
  if (!written.noTrack.empty()) return {NoTrack, written.noTrack};
  if (written.error) return {WriteFailed, written.error.message()};
  return {Saved};
}

}  // namespace

std::optional<std::string> MapCache::VersionOf(const MapInfo& map) const {
  if (!FileExists(BundlePath(map))) return std::nullopt;
  std::string trouble;
  std::optional<std::string> version = ReadCached(VersionPath(map), kMostVersionBytes, trouble);
  if (!trouble.empty()) {
    Log::Error("MapManager: {}.version: {}; the map is fetched again", map.bundleName, trouble);
  }
  return version;
}

void MapCache::Download(const std::string& url, const MapInfo& map,
                        Action<const Outcome&> onDone) const {
  const auto written = std::make_shared<Written>();
  const auto write = [cache = *this, map, written](const WebResponse& response) {
    if (response.Succeeded() && !response.body.empty()) *written = cache.Store(map, response.body);
  };
  const auto report = [onDone, written](const WebResponse& response) {
    onDone(OutcomeOf(response, *written));
  };
  Device::Get().web.Get({url, kMostTrackBytes, write}, {Device::Get(), report});
}

Templates::Builder MapCache::Load(const std::string& bundleName) const {
  if (folder.empty()) return nullptr;
  std::string trouble;
  const std::optional<std::string> text = ReadCached(folder / bundleName, kMostTrackBytes, trouble);
  if (!trouble.empty()) throw JsonError(fmt::format("{}: {}", bundleName, trouble));
  return text ? LoadMapTemplate(*text, bundleName) : nullptr;
}

// Read as the race would read it, on the network thread, since a good map must never give way to
// junk that claims a newer version: the version would then match, and it would never be fetched
// again.
MapCache::Written MapCache::Store(const MapInfo& map, std::string_view bytes) const {
  try {
    LoadMapTemplate(bytes, map.bundleName);
  } catch (const JsonError& error) {
    return {.noTrack = error.what()};
  }
  return {Write(map, bytes)};
}

std::error_code MapCache::Write(const MapInfo& map, std::string_view bytes) const {
  if (folder.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  if (const std::error_code error = ReplaceFile(BundlePath(map), bytes)) return error;
  // Written last, so that a download cut short never passes for the new version.
  return ReplaceFile(VersionPath(map), map.version);
}

}  // namespace Ostrel
