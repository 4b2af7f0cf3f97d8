/*
 * Packs tracks into bundles, renames bundles and lists them for the game. Each public function
 * runs its work inside Attempt, which turns an exception into a log line and false, so the helpers
 * simply throw. The first exception ends that call's work, and files already written or renamed
 * stay so.
 */
#include "map_tool/server_files.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "race/maps/map_list.h"
#include "race/track/map_builder.h"

namespace Ostrel {
namespace {

namespace fs = std::filesystem;

// By name, so that no result depends on the file system's order.
std::vector<Path> BundlesIn(const Path& folder) {
  // Gathered in full before anything is renamed, so the folder doesn't change while it is being
  // walked.
  std::vector<Path> bundles;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".bundle") bundles.push_back(entry);
  }
  std::ranges::sort(bundles);
  return bundles;
}

// The level at which the game looks for a file of that name.
std::optional<int> LevelOf(const Path& file) {
  const std::string stem = file.stem();
  const int level = NumberFrom<int>(stem.substr(stem.find('_') + 1)).value_or(0);
  // Building the name again from the number rejects other spellings: map_21.bundle gives level 21,
  // but map_021.bundle doesn't match map_21.bundle and gives nothing.
  return level > 0 && BundleNameOf(level) == file.filename() ? std::optional(level) : std::nullopt;
}

void Write(const Path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  if (const std::error_code error = ReplaceFile(file, bytes)) throw std::system_error(error, file);
}

void Rename(const Path& file) {
  Log::Error("{}", file.native());
  const std::string name = file.filename();
  const std::string stem = file.stem();
  const size_t gap = stem.find('_');
  if (gap == std::string::npos || !stem.starts_with("map")) {
    return Log::Warning("File không đúng định dạng: {}", name);
  }
  // Cuts at the second underscore: "map_21_night" becomes "map_21". Without a second one the whole
  // stem stays, and the name is unchanged.
  const std::string newName = stem.substr(0, stem.find('_', gap + 1)) + ".bundle";
  if (newName == name) return;

  const Path target = file.parent_path() / newName;
  // Checked first because a rename can silently replace a file. symlink_status doesn't follow
  // links, so even a dangling link counts as taken. Of map_21_a and map_21_b, the first gets the
  // name and the second is left.
  if (fs::exists(fs::symlink_status(target))) {
    return Log::Warning("Leaving {}: {} is already there", name, newName);
  }
  fs::rename(file, target);
  Log::Info("Đổi tên: {} -> {}", name, newName);
}

bool Attempt(std::string_view failureText, const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}{}", failureText, error.what());
    return false;
  }
}

}  // namespace

bool MapPacker::PackTrack(const Path& track, const Path& folder) {
  return Attempt("Cannot pack ", [&] {
    const std::optional<std::string> text = ReadFile(track);
    if (!text) throw std::runtime_error(track.native() + ": cannot be read");
    // Called for its checks, and before Write, so a track that throws here leaves an existing
    // bundle untouched.
    LoadMapTemplate(*text, track);
    Write(folder / track.filename().replace_extension(".bundle"), Json::Parse(*text).Dump());
  });
}

bool MetadataGenerator::GenerateMetadata(const Path& bundleFolder, const Path& metadataFolder) {
  return Attempt("Cannot write the map list: ", [&] {
    fs::create_directories(metadataFolder);
    std::vector<MapInfo> maps;
    for (const Path& file : BundlesIn(bundleFolder)) {
      if (const std::optional<int> level = LevelOf(file)) {
        maps.push_back({*level, file.stem(), "remote", file.filename(), "1.0.0"});
      } else {
        Log::Warning("Leaving out {}: only a map_N.bundle is ever raced", file.filename().native());
      }
    }
    // The files came sorted as text, with map_10 ahead of map_2; this puts them in order of
    // number.
    std::ranges::sort(maps, {}, &MapInfo::id);
    Write(metadataFolder / kMapListName, WriteMapList(maps));
    Log::Info("Metadata đã được tạo và lưu tại: {}", metadataFolder.native());
  });
}

bool MapRenamer::RenameMapFiles(const Path& folder) {
  return Attempt("Lỗi khi đổi tên file: ", [&] {
    for (const Path& file : BundlesIn(folder)) Rename(file);
    Log::Info("Hoàn tất đổi tên file.");
  });
}

}  // namespace Ostrel
