/*
 * Reads whole files, and replaces files and folders through a draft that is built beside the
 * target and then renamed over it, so that a failure while building leaves the old content in
 * place. Replacing ends with a sync of the parent folder and a sweep for drafts of dead processes.
 * Appending works on the file itself and cuts it back on failure. System errors come back as error
 * codes taken from errno, while an exception from a folder's `fill` passes through.
 */
#include "engine/os/files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <span>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/text.h"

namespace Ostrel {
namespace {

// Must come right after the failed call, since a later one may overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Owns one descriptor. A copy would close the same number twice, hence no copying.
class OpenFile {
 public:
  OpenFile(const Path& path, int flags) : handle(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(handle);
  }

  bool IsOpen() const { return handle >= 0; }

  // Nothing for a folder, a pipe or a device.
  std::optional<off_t> Size() const {
    struct stat info {};
    if (fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return info.st_size;
  }

  std::error_code SizeError() const {
    struct stat info {};
    if (fstat(handle, &info) != 0) return LastError();
    return std::make_error_code(S_ISDIR(info.st_mode) ? std::errc::is_a_directory
                                                      : std::errc::invalid_argument);
  }

  // A file that ends early has been cut short while it was read.
  std::error_code Read(std::span<char> bytes) {
    while (!bytes.empty()) {
      // May return less than was asked for: of 1000 bytes 600 can arrive first, and the loop then
      // asks for the other 400.
      const ssize_t count = read(handle, bytes.data(), bytes.size());
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) return LastError();
      if (count == 0) return std::make_error_code(std::errc::io_error);
      bytes = bytes.subspan(count);
    }
    return {};
  }

  std::error_code Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = write(handle, bytes.data(), bytes.size());
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) return LastError();
      bytes.remove_prefix(count);
    }
    return {};
  }

  std::error_code Sync() { return fsync(handle) == 0 ? std::error_code() : LastError(); }
  bool Truncate(off_t size) { return ftruncate(handle, size) == 0; }

 private:
  int handle;
};

std::error_code WriteAndSync(const Path& path, std::string_view bytes) {
  // O_TRUNC empties a leftover draft of the same name, and O_NOFOLLOW refuses to write through a
  // link in its place.
  OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (!file.IsOpen()) return LastError();
  if (const std::error_code error = file.Write(bytes)) return error;
  return file.Sync();
}

// Makes a rename survive a power cut. Not every file system can, and the file is whole either way.
void SyncFolderOf(const Path& path) {
  OpenFile folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) static_cast<void>(folder.Sync());
}

constexpr std::string_view kDraftEnd = ".tmp";

// Named after the process, so that two running copies never write into one file.
Path DraftOf(const Path& path) {
  // For process 4321, "prefs.json" gives "prefs.json.4321.tmp". It lies in the target's folder
  // because a rename can't cross file systems.
  return fmt::format("{}.{}{}", path.native(), getpid(), kDraftEnd);
}

// A draft of `path` whose writer was killed before it could rename it or clean it away.
bool IsAbandonedDraft(const Path& file, const Path& path) {
  const std::string name = file.filename().native();
  const std::string start = path.filename().native() + ".";
  if (!name.starts_with(start) || !name.ends_with(kDraftEnd)) return false;
  const std::string_view writer =
      std::string_view(name).substr(start.size(), name.size() - start.size() - kDraftEnd.size());
  const std::optional<pid_t> id = NumberFrom<pid_t>(writer);
  // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone means it is gone:
  // a refusal for lack of permission means it lives, and its draft stays. Ids of 0 and below would
  // address process groups.
  return id && *id > 0 && *id != getpid() && kill(*id, 0) != 0 && errno == ESRCH;
}

// A draft may be a folder.
void RemoveAbandonedDrafts(const Path& path) {
  std::error_code ignored;
  const Path folder = path.has_parent_path() ? path.parent_path() : ".";
  for (std::filesystem::directory_iterator entry(folder, ignored), end; entry != end;
       entry.increment(ignored)) {
    if (IsAbandonedDraft(entry->path(), path)) std::filesystem::remove_all(entry->path(), ignored);
  }
}

// A rename onto a device or a pipe would put the new file or folder where that was.
std::error_code CheckReplaceable(const Path& path, mode_t kind) {
  struct stat info {};
  // A path where nothing can be found passes, which lets a first write through.
  if (stat(path.c_str(), &info) != 0 || (info.st_mode & S_IFMT) == kind) return {};
  if (S_ISDIR(info.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (S_ISREG(info.st_mode)) return std::make_error_code(std::errc::not_a_directory);
  return std::make_error_code(std::errc::invalid_argument);
}

// Afterwards `draft` holds what was at `path`, if anything was.
std::error_code SwapIn(const Path& draft, const Path& path) {
  // The exchange is one step, so `path` never goes missing in between, and it works on a folder
  // with content, which a plain rename can't replace. ENOENT means there is nothing to exchange
  // with yet.
  if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) return {};
  if (errno != ENOENT) return LastError();
  std::error_code error;
  std::filesystem::rename(draft, path, error);
  return error;
}

std::optional<Path> FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || *value != '/') return std::nullopt;
  return Path(value);
}

}  // namespace

void FailWritesRatherThanDie() {
  // By default these signals end the process. Ignored, they leave the write to fail with EFBIG or
  // EPIPE, which `Write` returns as an error.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

std::optional<std::string> ReadFile(const Path& path) {
  std::error_code ignored;
  return ReadFile(path, ignored);
}

std::optional<std::string> ReadFile(const Path& path, std::error_code& error,
                                    std::uintmax_t mostBytes) {
  // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before `Size` could
  // turn it down.
  OpenFile file(path, O_RDONLY | O_NONBLOCK);
  if (!file.IsOpen()) {
    error = LastError();
    return std::nullopt;
  }
  const std::optional<off_t> size = file.Size();
  if (!size) {
    error = file.SizeError();
    return std::nullopt;
  }
  // Checked before the buffer is made, so an oversized file costs no memory.
  if (static_cast<std::uintmax_t>(*size) > mostBytes) {
    error = std::make_error_code(std::errc::file_too_large);
    return std::nullopt;
  }
  std::string bytes(*size, '\0');
  error = file.Read(bytes);
  if (error) return std::nullopt;
  return bytes;
}

std::error_code ReplaceFile(const Path& path, std::string_view bytes) {
  if (const std::error_code error = CheckReplaceable(path, S_IFREG)) return error;
  const Path draft = DraftOf(path);
  std::error_code error = WriteAndSync(draft, bytes);
  // Only after the draft is synced, or a power cut could leave the new name on a file with missing
  // content.
  if (!error) std::filesystem::rename(draft, path, error);
  if (error) {
    unlink(draft.c_str());
    return error;
  }
  SyncFolderOf(path);
  RemoveAbandonedDrafts(path);
  return {};
}

std::error_code ReplaceFolder(const Path& folder,
                              const std::function<void(const Path& draft)>& fill) {
  if (const std::error_code error = CheckReplaceable(folder, S_IFDIR)) return error;
  const Path draft = DraftOf(folder);
  std::error_code error;
  // One with this name is a dead copy's, whose number this process has been given again.
  std::filesystem::remove_all(draft, error);
  // Returns false without an error if the name is still taken, hence the substitute code.
  if (!std::filesystem::create_directory(draft, error)) {
    return error ? error : std::make_error_code(std::errc::file_exists);
  }
  try {
    fill(draft);
  } catch (...) {
    std::filesystem::remove_all(draft, error);
    throw;
  }
  error = SwapIn(draft, folder);
  // A separate code, so that the clean-up can't overwrite the swap's result. The draft now holds
  // the old folder, or the new one if the swap failed, and goes in both cases.
  std::error_code ignored;
  std::filesystem::remove_all(draft, ignored);
  if (error) return error;
  SyncFolderOf(folder);
  RemoveAbandonedDrafts(folder);
  return {};
}

std::error_code AppendToFile(const Path& path, std::string_view bytes) {
  OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
  if (!file.IsOpen()) return LastError();
  const std::optional<off_t> oldSize = file.Size();
  const std::error_code error = file.Write(bytes);
  // If 30 of 50 bytes were added to a file of 100 before the disk filled up, it returns to 100. A
  // pipe or device has no size to return to.
  if (error && oldSize) file.Truncate(*oldSize);
  return error;
}

bool FileExists(const Path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// On the folder itself, which leaves no file behind.
FolderLock::FolderLock(const Path& folder)
    : handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  // The lock belongs to this one opening of the folder, so a second FolderLock on it conflicts
  // even within the same process. A folder that can't be opened, or a lock that fails for another
  // reason, doesn't count as held.
  heldElsewhere = handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
  // Closing gives up the lock, as does the end of the process, however it comes.
  if (handle >= 0) close(handle);
}

const Path& ProgramFolder() {
  static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

// An absolute `relative` would replace the whole path instead of extending it.
Path AssetPath(std::string_view relative) { return ProgramFolder() / "assets" / relative; }

Path UserDataFolder(std::string_view application) {
  // Unset, empty and relative values are passed over. With only HOME=/home/player, "game" gives
  // /home/player/.local/share/game. The folder isn't created here.
  if (const auto data = FolderFromEnvironment("XDG_DATA_HOME")) return *data / application;
  if (const auto home = FolderFromEnvironment("HOME")) return *home / ".local/share" / application;
  return ProgramFolder() / "data";
}

}  // namespace Ostrel
