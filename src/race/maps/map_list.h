#pragma once

#include <string>
#include <string_view>
#include <vector>

// The content server's list of maps; docs/content_server.md describes it.
namespace Ostrel {

inline constexpr char kMapListName[] = "metadata.json";

struct MapInfo {
  // The level that the map is for.
  int id = 0;
  std::string name;
  std::string type;
  // The file's name, on the server and in the cache.
  std::string bundleName;
  std::string version;
};

// The file that is raced at a level, if the cache has it.
std::string BundleNameOf(int level);

// Letters, digits, dots, dashes and underscores that end in ".bundle": a name that means nothing
// else to a file system or in an address.
bool IsPlainBundleName(std::string_view name);

// An entry without a plain name is logged and skipped. Throws JsonError if the text is no list.
std::vector<MapInfo> ParseMapList(std::string_view text);
std::string WriteMapList(const std::vector<MapInfo>& maps);

}  // namespace Ostrel
