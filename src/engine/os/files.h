#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Ostrel {

using Path = std::filesystem::path;

// Past a limit on the size of files, or into a pipe whose reader has gone (a pager that was closed,
// a `| head`), the system would end the process at the write. This way the write fails instead, as
// on a full disk: an atomic replace leaves the old file whole, and a log line that can't go out is
// dropped. A program calls it first thing, since the log and the graphics driver write from the
// start.
void FailWritesRatherThanDie();

// The whole of a regular file, or nothing if it is missing or can't be read.
std::optional<std::string> ReadFile(const Path& path);
// The same, and when it gives nothing, why. A file of more than `mostBytes` is not read, and gives
// std::errc::file_too_large.
std::optional<std::string> ReadFile(
    const Path& path, std::error_code& error,
    std::uintmax_t mostBytes = std::numeric_limits<std::uintmax_t>::max());

// Puts `bytes` at `path` so that a kill or a full disk at any moment leaves either the old file or
// the new one, whole. The folder must exist. A draft that a killed copy of the program left beside
// the file goes with the next replace. Only a file is replaced: a device at `path` gives an error.
[[nodiscard]] std::error_code ReplaceFile(const Path& path, std::string_view bytes);

// The same for a folder of files that belong together. `fill` writes them into the empty draft
// folder it is given, beside `folder`, and only once it has returned does the draft take the old
// folder's place, all at once. What `fill` throws comes out of this, and the draft is gone. Only a
// folder is replaced.
[[nodiscard]] std::error_code ReplaceFolder(const Path& folder,
                                            const std::function<void(const Path& draft)>& fill);

// Adds all of `bytes` to the end of the file, or none of them. Creates the file if need be.
[[nodiscard]] std::error_code AppendToFile(const Path& path, std::string_view bytes);

bool FileExists(const Path& path);

// Holds a folder for this process alone while it lives. The system lets go of it when the process
// ends, however it ends, so a killed copy never leaves it held.
class FolderLock {
 public:
  explicit FolderLock(const Path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // True when another holds it, in this process or another. A folder that can't be locked at all,
  // as on some network file systems, is held by nobody.
  bool IsHeldElsewhere() const { return heldElsewhere; }

 private:
  int handle;
  bool heldElsewhere = false;
};

// The folder that holds the running program.
const Path& ProgramFolder();

// A packed asset, such as "sprites/coin.png", whatever the working folder is.
Path AssetPath(std::string_view relative);

// Where this user's copy of the application keeps its data. The folder may not exist yet.
Path UserDataFolder(std::string_view application);

}  // namespace Ostrel
