#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game.h"

namespace CLI {
class App;
}

namespace Ostrel {

// The flags of every program that runs the game, and whatever one adds of its own.
class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& description);
  ~CommandLine();

  // `value` is filled in by Parse. A name without dashes is a required argument.
  void AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                 std::optional<std::string>& value);
  void AddSwitch(const std::string& name, const std::string& help, bool& value);

  // Nothing once it has printed the help or the version. Throws std::runtime_error, with one line,
  // for a bad flag or config file.
  std::optional<LaunchOptions> Parse(int argc, const char* const* argv);

 private:
  std::unique_ptr<CLI::App> parser;
  std::optional<std::string> dataFolder;
  std::optional<std::string> size;
  std::optional<std::string> configFile;
};

// Runs the body of a program. An exception becomes one line on standard error and exit code 1, and
// so does standard output that could not be written whole.
int RunProgram(const char* program, const std::function<void()>& body);

}  // namespace Ostrel
