#include <exception>
#include <iostream>
#include <string_view>

#include "engine/os/files.h"
#include "car_pictures/pictures.h"

// What it prints goes through std::cerr, which fails quietly where a print that throws would end
// the program: when standard error is a file past the size limit, the exit code still tells.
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
      std::cerr << "usage: car_pictures sprites FOLDER | sheet FILE.png | fitting FILE.png\n";
      return 2;
    }
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
  }
}
