#include <iostream>

#include <CLI/CLI.hpp>

#include "track_tool/commands.h"

using namespace Ostrel;
using namespace Ostrel::TrackTool;

int main(int argc, char** argv) {
  CLI::App app("Works on track files; see docs/tracks.md.");
  app.require_subcommand(1);
  std::vector<Path> files;
  const auto command = [&](const char* name, const char* about, int mostFiles) {
    CLI::App* added = app.add_subcommand(name, about);
    added->add_option("track", files, "A track file")->required()->expected(1, mostFiles);
    return added;
  };
  constexpr int kMany = 1000;

  bool passed = true;
  command("check", "Tells every rule that the tracks break", kMany)->callback([&] {
    passed = Check(files, std::cerr);
  });
  command("measure", "Tells what the tracks cost to build and to draw", kMany)->callback([&] {
    Measure(files, std::cout);
  });

  SheetLayout layout;
  Path picture;
  CLI::App* look = command("look", "Saves views from the race camera as one picture", kMany);
  look->add_option("--out", picture, "The PNG file to write")->required();
  look->add_option("--at", layout.distances, "Distances along the road")->delimiter(',');
  look->add_option("--views", layout.views, "Views of each track")->check(CLI::Range(1, 64));
  look->add_option("--columns", layout.columns)->check(CLI::Range(1, 64));
  look->add_option("--shrink", layout.shrink)->check(CLI::Range(1, 6));
  look->callback([&] { Photograph(files, layout, picture); });

  bool repair = false;
  CLI::App* gravity = command("gravity", "Prints the gravity at each point of the spline", 1);
  gravity->add_flag("--repair", repair, "Drops the points onto the road");
  gravity->callback([&] { BakeGravity(ReadTrack(files[0]), repair, std::cout); });

  float step = 10;
  CLI::App* boxes = command("boxes", "Prints where out-of-road boxes would lie", 1);
  boxes->add_option("--step", step, "From one box to the next")->check(CLI::Range(1, 20));
  boxes->callback([&] { LayOutOfRoadBoxes(ReadTrack(files[0]), step, std::cout); });

  CLI::App* revival = command("revival", "Prints revival points", 1);
  revival->add_option("--at", layout.distances, "Distances along the road")
      ->delimiter(',')
      ->required();
  revival->callback([&] { LayRevivalPoints(ReadTrack(files[0]), layout.distances, std::cout); });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return passed ? 0 : 1;
}
