#pragma once

#include <string>
#include <vector>

#include "engine/render/gpu/context.h"

namespace Ostrel::Playtest {

// What drawn frames have cost since the last reset.
class FrameMeter {
 public:
  void Reset() { *this = {}; }
  void Add(double seconds, gpu::FrameCounts counts);

  // " fps=N p99_ms=N draws=N triangles=N", or nothing if no frame was drawn.
  std::string Summary() const;

 private:
  std::vector<double> frameSeconds;
  gpu::FrameCounts most;
};

}  // namespace Ostrel::Playtest
