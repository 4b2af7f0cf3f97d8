#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.h"

namespace Ostrel {

// What `waitpid` tells of a program that has ended: its exit code, or 128 and the number of the
// signal that killed it, as a shell gives it.
int ExitCodeOf(int waitStatus);

// Another program, with all it prints kept. It is ended with the test if it is still running.
class Process {
 public:
  // `command` may begin with settings of the environment, as in a shell.
  explicit Process(const std::vector<std::string>& command, const std::string& input = "");
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  void Signal(int signal) const;
  bool IsRunning();
  // The exit code, or 128 and the number of the signal that killed it.
  int Wait();

  std::string Output() const { return ReadFile(folder / "output").value_or(""); }
  std::string Errors() const { return ReadFile(folder / "errors").value_or(""); }

 private:
  void Reap(int flags);

  TempFolder folder;
  pid_t id = 0;
  std::optional<int> exitCode;
};

}  // namespace Ostrel
