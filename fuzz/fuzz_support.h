#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/os/date_time.h"
#include "engine/os/device.h"
#include "engine/scene/world.h"

namespace Ostrel::Fuzz {

// The input as the text that the game would have been handed.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Ends the run as a crash would, so that the fuzzer keeps the input that did it.
[[noreturn]] inline void Fail(std::string_view what) {
  std::fprintf(stderr, "FUZZ FINDING: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

// The game logs an exception out of a hook and goes on, but here it is a fault like any other.
inline void RequireNoFaults(const World& world) {
  if (world.FaultCount() > 0) Fail("an exception escaped a hook of the world");
}

// The same input gives the same run only on a clock that stands still.
inline void StopTheClock() {
  Device::Get().clock.Set(DateTime::Parse("2027-01-31T10:00:00").value());
}

}  // namespace Ostrel::Fuzz
