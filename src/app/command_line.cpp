/*
 * Turns a command line into LaunchOptions, and a program's exceptions into an exit code. The
 * constructor registers the shared flags, a program may add its own, and Parse then fills the
 * bound variables through callbacks. Size and config file are kept as text until the parser is
 * done, and only then converted.
 */
#include "app/command_line.h"

#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/version.h"

namespace Ostrel {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

Vec2i ParseSize(const std::string& text) {
  std::istringstream stream(text);
  Vec2i size;
  char cross = 0;
  // The eof test refuses anything left over: "540x960" passes and "540x960px" does not. The clamp
  // test checks both sides at once: "100x960" would clamp to 120x960, which differs, so it is
  // refused.
  if (stream >> size.x >> cross >> size.y && stream.eof() && cross == 'x' &&
      size == glm::clamp(size, kShortestSide, kLongestSide)) {
    return size;
  }
  throw std::runtime_error(fmt::format("--size: expected WxH, each from {} to {}, not \"{}\"",
                                       kShortestSide, kLongestSide, text));
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser(std::make_unique<CLI::App>(description, program)) {
  parser->set_version_flag("--version", fmt::format("{} {}", kGameTitle, GameVersion()));
  AddOption("--data-dir", "DIR", "Where progress is kept (default: your data folder)", dataFolder);
  AddOption("--size", "WxH", "The size of the screen (default: 540x960)", size);
  AddOption("--config", "FILE", "A JSON file of settings (default: play offline)", configFile);
}

// Has to be defined here, where CLI::App is a complete type: the header only declares it, and
// unique_ptr cannot delete an incomplete one.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, const std::string& valueName,
                            const std::string& help, std::optional<std::string>& value) {
  // Holds a reference to the caller's variable, which must therefore outlive the call of Parse.
  const auto store = [&value](const std::string& text) { value = text; };
  parser->add_option_function<std::string>(name, store, help)
      ->type_name(valueName)
      ->required(!name.starts_with('-'));
}

void CommandLine::AddSwitch(const std::string& name, const std::string& help, bool& value) {
  parser->add_flag_callback(
      name, [&value] { value = true; }, help);
}

std::optional<LaunchOptions> CommandLine::Parse(int argc, const char* const* argv) {
  try {
    parser->parse(argc, argv);
  } catch (const CLI::Success& request) {
    // The library reports a request for help or version by throwing, and exit prints the text.
    // Real parse errors are not Success, so they pass on to the caller as runtime errors.
    parser->exit(request);
    return std::nullopt;
  }
  LaunchOptions options{.dataFolder =
                            dataFolder ? Path(*dataFolder) : UserDataFolder(kProgramName)};
  if (size) options.size = ParseSize(*size);
  if (configFile) options.settings = Settings::Load(*configFile);
  return options;
}

int RunProgram(const char* program, const std::function<void()>& body) {
  try {
    body();
    // On a full disk, or past a limit on file sizes, a report cut short must not pass for a whole
    // one.
    if (!std::cout.flush()) throw std::runtime_error("Cannot write all of the standard output");
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace Ostrel
