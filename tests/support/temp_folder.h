#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/os/files.h"

namespace Ostrel {

// An empty folder of its own, removed with all it holds when the test ends.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const Path& GetPath() const { return path; }
  Path operator/(std::string_view name) const { return path / name; }

  // Makes the folders on the way too.
  Path Write(std::string_view name, std::string_view bytes) const;

  // Every file at any depth, by its relative path, sorted.
  std::vector<std::string> Files() const;

 private:
  Path path;
};

}  // namespace Ostrel
