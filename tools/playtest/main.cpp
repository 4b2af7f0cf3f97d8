/*
 * Turns the command line into launch options and a parsed script, runs that script on one session
 * and finishes the session. The two parsers and ReadScript throw Failure with a message for the
 * user; nothing in here catches it, so it reaches RunProgram, which main wraps around the whole
 * run.
 */
#include <fstream>
#include <iostream>
#include <iterator>

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/os/files.h"
#include "app/command_line.h"
#include "playtest/script.h"

namespace Ostrel::Playtest {
namespace {

uint64_t ParseSeed(const std::string& text) {
  if (const auto seed = NumberFrom<uint64_t>(text)) return *seed;
  throw Failure(fmt::format("--seed: expected a whole number from 0 up, not \"{}\"", text));
}

DateTime ParseDate(const std::string& text) {
  if (const auto date = DateTime::Parse(text)) return *date;
  throw Failure(fmt::format("--now: expected a date like 2027-01-31T10:00:00, not \"{}\"", text));
}

// Through a stream, so that the file may be a pipe.
std::string ReadScript(const std::string& name) {
  std::ifstream file;
  if (name != "-") file.open(name);
  std::istream& source = name == "-" ? std::cin : file;
  // Some platforms let a directory be opened as a stream and fail at the first read, which would
  // pass for an empty script.
  if (!source || std::filesystem::is_directory(name)) throw Failure("Cannot read " + name);
  return {std::istreambuf_iterator<char>(source), {}};
}

void Main(int argc, char** argv) {
  std::optional<std::string> seed, now, scriptName;
  bool render = false;
  CommandLine commandLine("playtest", "Plays the real game from a script, as fast as it will go.");
  commandLine.AddOption("--seed", "N", "The same seed and script give the same game", seed);
  commandLine.AddOption("--now", "DATE", "When it starts, such as 2027-01-31T10:00:00", now);
  commandLine.AddSwitch("--render", "Draw every frame, and report what races cost", render);
  commandLine.AddOption("SCRIPT", "FILE", "The commands, or - for standard input", scriptName);

  std::optional<LaunchOptions> options = commandLine.Parse(argc, argv);
  // No options means that there is nothing to run, and that is not a failure.
  if (!options) return;
  if (seed) options->seed = ParseSeed(*seed);
  if (now) options->now = ParseDate(*now);
  // Parsed before the session exists, so a bad line ends the run before a game is started.
  const Script script(ReadScript(scriptName.value()));

  Session session(*options, render, std::cout);
  script.Run(session);
  session.Finish();
  // The game plays on after a save that fails, as it must for a player, but the run has failed.
  if (session.FailedSave()) throw Failure(*session.FailedSave());
}

}  // namespace
}  // namespace Ostrel::Playtest

int main(int argc, char** argv) {
  Ostrel::FailWritesRatherThanDie();
  return Ostrel::RunProgram("playtest", [&] { Ostrel::Playtest::Main(argc, argv); });
}
