#include "engine/os/key_value_store.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Ostrel {
namespace {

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
  std::error_code error;
  if (!std::filesystem::exists(file, error) && !error) return;

  const std::optional<std::string> text = ReadFile(file);
  if (text && Read(*text)) return;
  values.clear();
  SetAsideUnreadable();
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
  if (blocked) SetAsideUnreadable();
  if (blocked) return false;

  // Built whole, since the keys are known to differ: setting each would look through all before it.
  Json::Members members;
  members.reserve(values.size());
  for (const auto& [key, value] : values) members.push_back({key, value});
  const std::error_code error = ReplaceFile(file, Json(std::move(members)).Dump());
  if (error) Log::Error("Cannot save {}: {}", file.native(), error.message());
  return !error;
}

bool KeyValueStore::Read(std::string_view text) {
  const std::optional<Json> object = Json::TryParse(text);
  if (!object || !object->IsObject()) return false;
  for (const auto& [key, value] : object->GetMembers()) {
    if (value.AsString() == nullptr) return false;
    SetString(key, *value.AsString());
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

}  // namespace Ostrel
