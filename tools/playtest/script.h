#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/session.h"

namespace Ostrel::Playtest {

// Commands, one a line; docs/playtest.md lists them. Blank lines and those that begin with # are
// skipped.
class Script {
 public:
  // Throws Failure at the first bad line, before any of it has run.
  explicit Script(std::string_view text);

  // Throws Failure with the line that failed and the screens that were open.
  void Run(Session& session) const;

 private:
  struct Line {
    std::string label;
    std::function<void(Session&)> run;
  };

  std::vector<Line> lines;
};

}  // namespace Ostrel::Playtest
