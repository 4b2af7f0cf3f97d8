#pragma once

#include <optional>
#include <string>

#include "engine/os/files.h"
#include "engine/scene/templates.h"
#include "race/maps/map_list.h"

namespace Ostrel {

// Downloaded maps in one folder, each with its version in a file beside it.
class MapCache {
 public:
  // How a download ended.
  struct Outcome {
    enum class Kind { Saved, RequestFailed, Empty, NoTrack, WriteFailed };

    Kind kind;
    std::string error;
  };

  explicit MapCache(Path folder = {}) : folder(std::move(folder)) {}

  // Nothing unless both the map and its version are there. A version file that is too long to be
  // one, or can't be read, is logged and counts as none, so that the map is fetched again.
  std::optional<std::string> VersionOf(const MapInfo& map) const;

  // Fetches and writes in the background, once the map is known to be a track that can be raced.
  // Whatever goes wrong, the entry that was there stays whole, and so does its version.
  void Download(const std::string& url, const MapInfo& map, Action<const Outcome&> onDone) const;

  // Empty if there is no such file. Throws JsonError if it is no track that can be raced; a file
  // larger than a track can be, or one that is no plain file, is refused unread.
  Templates::Builder Load(const std::string& bundleName) const;

 private:
  Path BundlePath(const MapInfo& map) const { return folder / map.bundleName; }
  Path VersionPath(const MapInfo& map) const { return folder / (map.bundleName + ".version"); }
  // The error of a download that is a track; else the reason why it is none.
  struct Written {
    std::error_code error;
    std::string noTrack;
  };
  Written Store(const MapInfo& map, std::string_view bytes) const;
  std::error_code Write(const MapInfo& map, std::string_view bytes) const;

  Path folder;
};

}  // namespace Ostrel
