#include <exception>
#include <iostream>

#include "engine/os/files.h"
#include "table_packer/table_packer.h"

// What it prints goes through std::cerr, which fails quietly where a print that throws would end
// the program: when standard error is a file past the size limit, the exit code still tells.
int main(int argc, char** argv) {
  Ostrel::FailWritesRatherThanDie();
  if (argc != 3) {
    std::cerr << "usage: table_packer WORKSHEET_FOLDER PACKED_ASSET_FOLDER\n";
    return 2;
  }
  try {
    Ostrel::PackTables(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
