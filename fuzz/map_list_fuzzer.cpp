// The content server's list of maps, as the map manager reads the body of metadata.json.

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "race/maps/map_list.h"
#include "fuzz_support.h"

using namespace Ostrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Log::Capture quiet;
  std::vector<MapInfo> maps;
  try {
    maps = ParseMapList(Fuzz::Text(data, size));
  } catch (const JsonError&) {
    // The map manager logs it and keeps the list that it had.
    return 0;
  }
  // The names become paths in the cache and parts of an address.
  const Path cache = "/cache";
  for (const MapInfo& map : maps) {
    if (!IsPlainBundleName(map.bundleName)) Fuzz::Fail("a listed bundle has no plain name");
    if ((cache / map.bundleName).parent_path() != cache)
      Fuzz::Fail("a bundle lies outside the cache");
  }
  // What map_tool writes for such a list must read back the same.
  const std::vector<MapInfo> again = ParseMapList(WriteMapList(maps));
  const auto same = [](const MapInfo& a, const MapInfo& b) {
    return a.id == b.id && a.name == b.name && a.type == b.type && a.bundleName == b.bundleName &&
           a.version == b.version;
  };
  if (!std::ranges::equal(maps, again, same)) Fuzz::Fail("a written list reads back otherwise");
  return 0;
}
