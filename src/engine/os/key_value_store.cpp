#include "engine/os/key_value_store.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Ostrel {
namespace {

// The progress of a whole game takes some tens of KiB, and a quarter of a million short keys take
// 3.5 MiB. A file far larger than both is no store, and reading it would ask for all its size.
constexpr std::uintmax_t kMostBytes = 16 * 1024 * 1024;

// The first of x.corrupt, x.corrupt.2, ... that would overwrite no earlier one.
Path FreeCorruptName(const Path& file) {
  Path name = file.native() + ".corrupt";
  std::error_code ignored;
  for (int number = 2; std::filesystem::exists(name, ignored); ++number) {
    name = fmt::format("{}.corrupt.{}", file.native(), number);
  }
  return name;
}

}  // namespace

void KeyValueStore::Open(const Path& path) {
  file = path;
  values.clear();
  blocked = false;
  partlyRead.reset();
  readError.clear();
  std::error_code error;
  if (!std::filesystem::exists(file, error) && !error) return;

  std::optional<std::string> text = ReadFile(file, error, kMostBytes);
  if (!text && error == std::errc::file_too_large) {
    // No save of ours, then, and kept as it was it would cost every later launch its progress.
    Log::Error("{} is over {} MiB, far larger than any save", file.native(), kMostBytes >> 20);
    return SetAsideUnreadable();
  }
  if (!text) {
    readError = error;
    return Log::Error("Cannot read {}: {}. It is left as it is, and nothing is saved over it",
                      file.native(), error.message());
  }
  int odd = 0;
  if (!Read(*text, odd)) {
    values.clear();
    return SetAsideUnreadable();
  }
  if (odd == 0) return;
  Log::Error("{} of the values in {} are not texts, and are left out", odd, file.native());
  partlyRead = std::move(text);
  CopyPartlyReadAside();
  // At once, or each launch until the next save would keep another copy.
  if (!partlyRead) Save();
}

std::string KeyValueStore::GetString(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? "" : found->second;
}

void KeyValueStore::SetString(std::string_view key, std::string value) {
  values.insert_or_assign(std::string(key), std::move(value));
}

bool KeyValueStore::Save() {
  if (file.empty()) return true;
  if (readError) {
    Log::Error("Not saving over {}, which could not be read: {}", file.native(),
               readError.message());
    return false;
  }
  if (blocked) SetAsideUnreadable();
  if (partlyRead) CopyPartlyReadAside();
  if (blocked || partlyRead) return false;

  // Built whole, since the keys are known to differ: setting each would look through all before it.
  Json::Members members;
  members.reserve(values.size());
  for (const auto& [key, value] : values) members.push_back({key, value});
  const std::error_code error = ReplaceFile(file, Json(std::move(members)).Dump());
  if (error) {
    Log::Error("Cannot save {}: {}", file.native(), error.message());
    onSaveFailed.Dispatch(file, error);
  }
  return !error;
}

bool KeyValueStore::Read(std::string_view text, int& odd) {
  std::vector<std::string> refused;
  Json::Members members;
  try {
    members = Json::ParseMembers(text, refused);
  } catch (const JsonError&) {
    return false;
  }
  for (const std::string& key : refused) {
    Log::Error(
        "The value of {} in {} can't be read (too large, too deep or not UTF-8), and is left out",
        Json(key).Dump(), file.native());
  }
  odd += static_cast<int>(refused.size());
  for (const auto& [key, value] : members) {
    if (const std::string* string = value.AsString()) {
      SetString(key, *string);
    } else {
      ++odd;
    }
  }
  return true;
}

void KeyValueStore::SetAside(std::string_view key) {
  const std::string value = GetString(key);
  const Path aside = FreeCorruptName(fmt::format("{}.{}", file.native(), key));
  if (!file.empty() && !ReplaceFile(aside, value)) {
    Log::Error("Cannot read the stored {}; it is kept as {}", key, aside.native());
  } else {
    SetString(fmt::format("{}.corrupt", key), value);
    Log::Error("Cannot read the stored {0}; it is kept under the key {0}.corrupt", key);
  }
}

void KeyValueStore::SetAsideUnreadable() {
  const Path aside = FreeCorruptName(file);
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  blocked = error && error != std::errc::no_such_file_or_directory;
  if (error) {
    Log::Error("Cannot read {} or move it aside: {}", file.native(), error.message());
  } else {
    Log::Error("Cannot read {}; it is kept as {}", file.native(), aside.native());
  }
}

// A copy, since the original must stay in its place until a save has the texts in it.
void KeyValueStore::CopyPartlyReadAside() {
  const Path aside = FreeCorruptName(file);
  if (const std::error_code error = ReplaceFile(aside, *partlyRead)) {
    return Log::Error("Cannot keep {} as {}, so it is not saved over: {}", file.native(),
                      aside.native(), error.message());
  }
  Log::Error("{} as it was is kept as {}", file.native(), aside.native());
  partlyRead.reset();
}

}  // namespace Ostrel
