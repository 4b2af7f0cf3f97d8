#include "engine/os/clock.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

namespace Ostrel {
namespace {

// Beyond any real date, and small enough that sums of ticks can't overflow.
constexpr int64_t kTickLimit = int64_t{1} << 61;
// Far more than the one line that is kept: a larger file was not written here, and is not read.
constexpr std::uintmax_t kMostFileBytes = 1024;

int64_t TicksOf(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * DateTime::kTicksPerSecond + time.tv_nsec / 100;
}

std::string ReadBootId() {
  std::string id;
  std::ifstream("/proc/sys/kernel/random/boot_id") >> id;
  return id;
}

}  // namespace

ClockReading ReadMachineClocks() {
  static const std::string bootId = ReadBootId();
  return {TicksOf(CLOCK_REALTIME), TicksOf(CLOCK_BOOTTIME), bootId};
}

Clock::Clock(std::function<ClockReading()> read) : read(std::move(read)) {
  const ClockReading now = this->read();
  wallTicksAtBoot = now.wallTicks - now.bootTicks;
}

void Clock::RememberIn(const Path& file) {
  const std::string bootId = read().bootId;
  std::error_code ignored;
  std::istringstream saved(ReadFile(file, ignored, kMostFileBytes).value_or(""));
  std::string savedId;
  int64_t savedTicks = 0;
  const bool readable =
      saved >> savedId >> savedTicks && savedTicks > -kTickLimit && savedTicks < kTickLimit;
  if (readable && savedId == bootId) {
    wallTicksAtBoot = savedTicks;
    return;
  }
  // Should this fail, the next launch trusts the wall clock, as it would after a restart.
  std::ignore = ReplaceFile(file, fmt::format("{} {}\n", bootId, wallTicksAtBoot));
}

void Clock::Advance(double seconds) {
  if (supplied) supplied = supplied->AddSeconds(seconds);
}

DateTime Clock::Now() const {
  return supplied ? *supplied : DateTime::FromUnixTicks(wallTicksAtBoot + read().bootTicks);
}

DateTime Clock::DeviceNow() const {
  return supplied ? *supplied : DateTime::FromUnixTicks(read().wallTicks);
}

double SecondsSinceLaunch() {
  // The start time is the twentieth field after the program's name, which ends in a bracket.
  std::string status;
  std::getline(std::ifstream("/proc/self/stat"), status);
  std::istringstream fields(status.substr(status.rfind(')') + 1));
  for (int skipped = 0; skipped < 19; ++skipped) fields >> status;
  double started = 0;
  if (!(fields >> started)) return 0;
  return static_cast<double>(TicksOf(CLOCK_BOOTTIME)) / DateTime::kTicksPerSecond -
         started / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Ostrel
