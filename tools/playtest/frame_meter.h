#pragma once

#include <string>
#include <vector>

#include "engine/render/gpu/context.h"

namespace Ostrel::Playtest {

// What drawn frames have cost since the last reset.
class FrameMeter {
 public:
  FrameMeter() { frameSeconds.reserve(kReservedFrames); }
  void Reset() {
    frameSeconds.clear();
    most = {};
  }
  void Add(double seconds, gpu::FrameCounts counts);

  // " fps=N p99_ms=N draws=N triangles=N", or nothing if no frame was drawn.
  std::string Summary() const;

 private:
  // Ten minutes of frames, longer than any race: measuring a frame must not allocate in it.
  static constexpr std::size_t kReservedFrames = 60 * 60 * 10;

  std::vector<double> frameSeconds;
  gpu::FrameCounts most;
};

}  // namespace Ostrel::Playtest
