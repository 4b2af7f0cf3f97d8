/*
 * Starts a program with its standard streams tied to files and follows it by process id. Signal,
 * IsRunning and Wait all rest on exitCode, which Reap fills once the program has ended. The
 * destructor sends SIGTERM and waits.
 */
#include "support/process.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Ostrel {

int ExitCodeOf(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

Process::Process(const std::vector<std::string>& command, const std::string& input) {
  // A child inherits ignored signals, so env puts them back to their defaults first.
  std::vector<std::string> words = {"env", "--default-signal"};
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // Listed in the order of stream numbers 0, 1 and 2. They must exist before the spawn, which
  // opens them without O_CREAT.
  const Path paths[] = {folder.Write("input", input), folder.Write("output", ""),
                        folder.Write("errors", "")};
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, paths[stream].c_str(), O_RDWR, 0);
  }
  const int error = posix_spawnp(&id, "env", &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::runtime_error("Cannot start " + command.at(0));
}

Process::~Process() {
  Signal(SIGTERM);
  Wait();
}

void Process::Signal(int signal) const {
  // Once reaped, the id may belong to another process.
  if (!exitCode) kill(id, signal);
}

bool Process::IsRunning() {
  Reap(WNOHANG);
  return !exitCode;
}

int Process::Wait() {
  Reap(0);
  return exitCode.value_or(-1);
}

void Process::Reap(int flags) {
  int status = 0;
  // With WNOHANG, waitpid gives 0 while the program runs, and exitCode stays empty.
  if (exitCode || waitpid(id, &status, flags) != id) return;
  exitCode = ExitCodeOf(status);
}

}  // namespace Ostrel
