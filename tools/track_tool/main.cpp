/*
 * Turns a command line into one call of a track command and that call's outcome into the exit
 * code. Each subcommand is registered with a callback that refers to one shared Request. Parsing
 * fills the Request and then runs the callback of the named command, so the work itself happens
 * inside app.parse, and what it throws comes out there.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/os/files.h"
#include "track_tool/commands.h"

using namespace Ostrel;
using namespace Ostrel::TrackTool;

namespace {

// What the command line asks for. The command it names fills in `passed`.
struct Request {
  std::vector<Path> files;
  SheetLayout layout;
  Path picture;
  bool repair = false;
  float step = 10;
  // Only check writes this; the other commands leave it true and so exit with 0 unless they throw.
  bool passed = true;
};

constexpr int kMany = 1000;

// Returns the subcommand so that the caller can add options and a callback. All commands write to
// the same request.files, which works because one run accepts exactly one subcommand.
CLI::App* AddCommand(CLI::App& app, Request& request, const char* name, const char* about,
                     int mostFiles) {
  CLI::App* added = app.add_subcommand(name, about);
  added->add_option("track", request.files, "A track file")->required()->expected(1, mostFiles);
  return added;
}

// The commands that take any number of tracks.
void AddTrackCommands(CLI::App& app, Request& request) {
  AddCommand(app, request, "check", "Tells every rule that the tracks break", kMany)->callback([&] {
    request.passed = Check(request.files, std::cerr);
  });
  AddCommand(app, request, "measure", "Tells what the tracks cost to build and to draw", kMany)
      ->callback([&] { Measure(request.files, std::cout); });

  // The callbacks run after this function has returned, so what they capture must live in request,
  // as layout does, and not in a local value.
  SheetLayout& layout = request.layout;
  CLI::App* look =
      AddCommand(app, request, "look", "Saves views from the race camera as one picture", kMany);
  look->add_option("--out", request.picture, "The PNG file to write")->required();
  look->add_option("--at", layout.distances, "Distances along the road")->delimiter(',');
  look->add_option("--views", layout.views, "Views of each track")->check(CLI::Range(1, 64));
  look->add_option("--columns", layout.columns)->check(CLI::Range(1, 64));
  look->add_option("--shrink", layout.shrink)->check(CLI::Range(1, 6));
  look->callback([&] { Photograph(request.files, layout, request.picture); });
}

// The commands that walk along the road of one track.
void AddRoadCommands(CLI::App& app, Request& request) {
  CLI::App* gravity =
      AddCommand(app, request, "gravity", "Prints the gravity at each point of the spline", 1);
  gravity->add_flag("--repair", request.repair, "Drops the points onto the road");
  // The track option is required, so files[0] exists by the time this runs.
  gravity->callback([&] { BakeGravity(ReadTrack(request.files[0]), request.repair, std::cout); });

  CLI::App* boxes =
      AddCommand(app, request, "boxes", "Prints where out-of-road boxes would lie", 1);
  boxes->add_option("--step", request.step, "From one box to the next")->check(CLI::Range(1, 20));
  boxes->callback([&] { LayOutOfRoadBoxes(ReadTrack(request.files[0]), request.step, std::cout); });

  std::vector<float>& distances = request.layout.distances;
  CLI::App* revival = AddCommand(app, request, "revival", "Prints revival points", 1);
  revival->add_option("--at", distances, "Distances along the road")->delimiter(',')->required();
  revival->callback([&] { LayRevivalPoints(ReadTrack(request.files[0]), distances, std::cout); });
}

}  // namespace

int main(int argc, char** argv) {
  FailWritesRatherThanDie();
  try {
    CLI::App app("Works on track files; see docs/tracks.md.");
    app.require_subcommand(1);
    Request request;
    AddTrackCommands(app, request);
    AddRoadCommands(app, request);
    try {
      app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
      return app.exit(error);
    }
    return request.passed ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
