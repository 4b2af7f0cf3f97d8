#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/os/files.h"

namespace Ostrel {

// Texts by key, kept from one launch to the next as a single JSON object.
// Until it is opened it lives in memory only.
class KeyValueStore {
 public:
  // Loads `file`, which need not exist. One that is no JSON object of texts is kept as
  // "<file>.corrupt", and the store starts with those of its values that are texts, and that can be
  // read. One far larger than any save is moved there whole. One that the system can't read at all
  // stays as it is, and the store starts empty and saves nothing.
  void Open(const Path& file);

  // The empty text for a key that was never set.
  std::string GetString(std::string_view key) const;
  void SetString(std::string_view key, std::string value);

  // Keeps a value that its reader can make nothing of, whole, as "<file>.<key>.corrupt". Where that
  // can't be written, it stays in the store under the key "<key>.corrupt".
  void SetAside(std::string_view key);

  // Writes everything out. A failure is logged, and leaves the file and the values as they were.
  bool Save();

  // Told of each save that could not be written, with the file and why.
  Signal<const Path&, std::error_code> onSaveFailed;

 private:
  // False unless the text is an object. Adds the number of its members that are not texts, or
  // that are too large, too deep or not UTF-8.
  bool Read(std::string_view text, int& odd);
  void SetAsideUnreadable();
  void CopyPartlyReadAside();

  Path file;
  std::map<std::string, std::string, std::less<>> values;
  // The unreadable file is still in its place, so it must not be written over yet.
  bool blocked = false;
  // The text of a file that held more than texts, until a copy of it has been kept.
  std::optional<std::string> partlyRead;
  // Why the file could not be read, which may well hold good progress: it is never written over.
  std::error_code readError;
};

}  // namespace Ostrel
