#include "engine/os/device.h"

#include <stdexcept>

#include <fmt/core.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Ostrel {

void Device::UseDataFolder(const Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    throw std::runtime_error(
        fmt::format("Cannot use {} as the data folder: {}", folder.native(), error.message()));
  }
  dataFolder = folder;
  store.Open(folder / "prefs.json");
  clock.RememberIn(folder / "clock");
}

void Device::ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void Device::KeepHeapCompact() {
#ifdef __GLIBC__
  // Once set, the threshold no longer climbs to the largest block freed so far, which would put
  // every later picture of that size in the heap. Below it stay the driver's blocks of 64 KiB,
  // which it takes and gives back in every frame: mapped, each would cost the frame page faults.
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_ARENA_MAX, 1);
#endif
}

void Device::Run(Phase phase) {
  // A suspended game gets its answers when it comes back.
  if (phase == Phase::Input && !IsCovered()) web.Deliver();
}

}  // namespace Ostrel
