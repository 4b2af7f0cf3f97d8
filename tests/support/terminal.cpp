/*
 * Runs a command as the session leader on a pseudo-terminal whose master end the test keeps. The
 * child gets the slave end as its three standard streams, so what Type writes to the master is its
 * input, and Shown gathers its output from there. Close hangs up and collects the leader, and the
 * destructor goes through it too. Between construction and destruction the test process is the
 * reaper for orphaned descendants, which is what lets Wait collect programs that the leader left
 * behind.
 */
#include "support/terminal.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/process.h"

namespace Ostrel {
namespace {

// Only calls that are safe between a fork and an exec.
[[noreturn]] void RunOn(const char* slaveName, char* const* arguments) {
  // The order matters: TIOCSCTTY is granted only to a session leader that has no controlling
  // terminal yet.
  setsid();
  const int slave = open(slaveName, O_RDWR);
  ioctl(slave, TIOCSCTTY, 0);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(slave, stream);
  if (slave > STDERR_FILENO) close(slave);
  execvp(arguments[0], arguments);
  _exit(127);
}

}  // namespace

Terminal::Terminal(const std::vector<std::string>& command)
    : master(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  std::array<char, 64> slaveName{};
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 ||
      ptsname_r(master, slaveName.data(), slaveName.size()) != 0) {
    throw std::runtime_error("Cannot open a terminal");
  }
  // Without this, Shown would block once the output runs dry instead of returning what it has.
  fcntl(master, F_SETFL, O_NONBLOCK);

  // `env` takes leading NAME=value words as settings, and resets signals that the test runner
  // ignores, since an ignored signal stays ignored across an exec.
  std::vector<std::string> words = {"env", "--default-signal"};
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // Else a program whose session leader has gone would pass to the system, out of reach.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  leader = fork();
  if (leader < 0) throw std::runtime_error("Cannot start " + command.at(0));
  if (leader == 0) RunOn(slaveName.data(), arguments.data());
}

Terminal::~Terminal() {
  Close();
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// A write may take just part of the text, or nothing while the terminal's buffer is full, so it
// goes on with the rest until none is left.
void Terminal::Type(std::string_view text) const {
  while (!text.empty()) {
    const ssize_t count = write(master, text.data(), text.size());
    if (count < 0 && errno != EINTR && errno != EAGAIN) throw std::runtime_error("Cannot type");
    if (count > 0) text.remove_prefix(count);
  }
}

const std::string& Terminal::Shown() {
  std::array<char, 4096> bytes{};
  ssize_t count = 0;
  while ((count = read(master, bytes.data(), bytes.size())) > 0) shown.append(bytes.data(), count);
  return shown;
}

void Terminal::Close() {
  if (master < 0) return;
  // The master is close-on-exec, so this is its last descriptor and closing it sends the leader
  // SIGHUP. Waiting before it would leave the leader running.
  close(master);
  master = -1;
  int status = 0;
  while (waitpid(leader, &status, 0) < 0 && errno == EINTR) {
  }
}

int Terminal::Wait(pid_t program) const {
  int status = 0;
  while (waitpid(program, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return ExitCodeOf(status);
}

}  // namespace Ostrel
