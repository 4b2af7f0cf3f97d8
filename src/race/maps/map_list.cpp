/*
 * Turns JSON text into MapInfo records and back, and decides which file names may enter the list.
 * Parsing gives absent fields default values and drops an entry whose bundle name fails the check,
 * so a name that comes out of it can be joined to a folder as it stands.
 */
#include "race/maps/map_list.h"

#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace Ostrel {
namespace {

constexpr size_t kLongestName = 128;
constexpr std::string_view kNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-";

}  // namespace

std::string BundleNameOf(int level) { return fmt::format("map_{}.bundle", level); }

bool IsPlainBundleName(std::string_view name) {
  // The allowed characters include no slash, so a name can't lead out of the folder it is joined
  // to. The ban on a leading dot also refuses a bare ".bundle".
  return name.ends_with(".bundle") && !name.starts_with('.') && name.size() <= kLongestName &&
         name.find_first_not_of(kNameCharacters) == std::string_view::npos;
}

std::vector<MapInfo> ParseMapList(std::string_view text) {
  std::vector<MapInfo> maps;
  for (const JsonReader& entry : JsonReader::Parse(text, kMapListName)["maps"].Items()) {
    // Absent fields read as empty text, so an entry without a bundleName gets as far as the name
    // check and is skipped there.
    const auto field = [&entry](std::string_view name) { return entry[name].Or("").String(); };
    MapInfo map{entry["id"].Or(0).Integer(), field("name"), field("type"), field("bundleName"),
                field("version")};
    if (IsPlainBundleName(map.bundleName)) {
      maps.push_back(std::move(map));
    } else {
      Log::Error("MapManager: Skipping {}: {} is no plain .bundle name", entry.Where(),
                 Json(map.bundleName).Dump());
    }
  }
  return maps;
}

std::string WriteMapList(const std::vector<MapInfo>& maps) {
  Json entries = Json::Array();
  for (const MapInfo& map : maps) {
    entries.Push(Json()
                     .Set("id", map.id)
                     .Set("name", map.name)
                     .Set("type", map.type)
                     .Set("bundleName", map.bundleName)
                     .Set("version", map.version));
  }
  return Json().Set("maps", std::move(entries)).Dump(4);
}

}  // namespace Ostrel
