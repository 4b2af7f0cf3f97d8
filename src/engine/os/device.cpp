#include "engine/os/device.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/renderer.h"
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
  folderLock.reset();
  folderLock.emplace(folder);
  if (folderLock->IsHeldElsewhere()) {
    throw std::runtime_error(fmt::format(
        "Another copy is already running on the data folder {}. Close it first, or give this one "
        "a folder of its own with --data-dir",
        folder.native()));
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
  constexpr int kLargeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  // Setting that also holds the heap to shrinking past 128 KiB free at its top, which the driver's
  // blocks cross as they go at the end of each frame, to be faulted in again in the next. Free
  // pages go back once a second while the game is drawn, and after each race, instead.
  constexpr int kShrinkPast = 32 * 1024 * 1024;
  mallopt(M_TRIM_THRESHOLD, kShrinkPast);
  mallopt(M_ARENA_MAX, 1);
#endif
}

void Device::Run(Phase phase) {
  if (phase != Phase::Input) return;
  // A suspended game gets its answers when it comes back.
  if (!IsCovered()) web.Deliver();
  ReturnFreedMemoryNowAndThen();
}

// While the game is drawn, the driver takes and frees blocks all through each frame, and the holes
// they leave between the game's own stay in memory until handed back. Once a second that costs
// about a millisecond.
void Device::ReturnFreedMemoryNowAndThen() {
  constexpr double kInterval = 1;
  const Renderer* renderer = World::Find<Renderer>();
  const double now = Time::Now(Timeline::Real);
  if (!renderer || !renderer->IsDrawing() || now - lastReturn < kInterval) return;
  lastReturn = now;
  ReturnFreedMemory();
}

}  // namespace Ostrel
