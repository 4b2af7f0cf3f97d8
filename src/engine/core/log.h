#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace Ostrel {

// Fills a pattern that is only known at run time, such as one from a text table.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(args...));
}

// Lines on standard error, from any thread.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

// Keeps a copy of every line logged while it lives.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<std::string> Lines(Level atLeast = Level::Info) const;
  std::vector<std::string> Errors() const { return Lines(Level::Error); }
  bool Contains(std::string_view text) const;

 private:
  friend void Write(Level, std::string_view);

  std::vector<std::pair<Level, std::string>> lines;
};

}  // namespace Log
}  // namespace Ostrel
