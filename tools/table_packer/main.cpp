#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "engine/os/files.h"
#include "table_packer/table_packer.h"

int main(int argc, char** argv) {
  Ostrel::FailWritesRatherThanDie();
  if (argc != 3) {
    fmt::print(stderr, "usage: table_packer WORKSHEET_FOLDER PACKED_ASSET_FOLDER\n");
    return 2;
  }
  try {
    Ostrel::PackTables(argv[1], argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
