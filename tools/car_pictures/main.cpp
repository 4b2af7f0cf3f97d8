#include <cstdio>
#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "engine/os/files.h"
#include "car_pictures/pictures.h"

int main(int argc, char** argv) {
  Ostrel::FailWritesRatherThanDie();
  const std::string_view job = argc == 3 ? argv[1] : "";
  try {
    if (job == "sprites") {
      Ostrel::SaveCarSprites(argv[2]);
    } else if (job == "sheet") {
      Ostrel::SaveContactSheet(argv[2]);
    } else if (job == "fitting") {
      Ostrel::SaveFittingSheet(argv[2]);
    } else {
      fmt::print(stderr,
                 "usage: car_pictures sprites FOLDER | sheet FILE.png | fitting FILE.png\n");
      return 2;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
