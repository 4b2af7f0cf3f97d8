#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace Ostrel {

// A terminal of the test's own, with a program on it that leads a session, as a terminal window
// runs a shell. What that program starts can still be awaited after it has gone.
class Terminal {
 public:
  // `command` may begin with settings of the environment, as in a shell.
  explicit Terminal(const std::vector<std::string>& command);
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal();

  void Type(std::string_view text) const;
  // All that the programs on it have written so far.
  const std::string& Shown();

  // As closing a terminal window does: the terminal hangs up, and whatever leads its session
  // ends before this returns.
  void Close();

  // The exit code of a program that the session started, or 128 and the number of the signal
  // that killed it; -1 if the session waited for it itself.
  int Wait(pid_t program) const;

 private:
  int master = -1;
  pid_t leader = 0;
  std::string shown;
};

}  // namespace Ostrel
