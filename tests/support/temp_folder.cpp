/*
 * Gives a test a directory of its own under the system's temporary path and removes it with all
 * its contents at the end.
 */
#include "support/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Ostrel {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "ostrel-XXXXXX";
  // mkdtemp writes the real name over the Xs in place, so `name` is stored afterwards.
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("Cannot create " + name);
  path = name;
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failure there instead of throwing from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

Path TempFolder::Write(std::string_view name, std::string_view bytes) const {
  Path file = path / name;
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::vector<std::string> TempFolder::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
    if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(path));
  }
  // Directory iteration has no fixed order, so sorting makes the list comparable.
  std::ranges::sort(names);
  return names;
}

}  // namespace Ostrel
