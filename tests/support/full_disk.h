#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Ostrel {

// While it lives, a write that would take a file past `room` bytes stops there and fails, as it
// does when the disk fills up.
class FullDisk {
 public:
  explicit FullDisk(size_t room) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    const rlimit limit{room, oldLimit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
  }

 private:
  void (*oldHandler)(int);
  rlimit oldLimit{};
};

}  // namespace Ostrel
