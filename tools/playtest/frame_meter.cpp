/*
 * Collects frame times and the highest draw and triangle counts, then reduces them to one line of
 * text for the race report.
 */
#include "playtest/frame_meter.h"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

namespace Ostrel::Playtest {

void FrameMeter::Add(double seconds, gpu::FrameCounts counts) {
  frameSeconds.push_back(seconds);
  most = {std::max(most.draws, counts.draws), std::max(most.triangles, counts.triangles)};
}

std::string FrameMeter::Summary() const {
  if (frameSeconds.empty()) return "";
  std::vector<double> sorted = frameSeconds;
  std::ranges::sort(sorted);
  const double total = std::accumulate(sorted.begin(), sorted.end(), 0.0);
  // The index stays below the size: 200 frames give 198, the second slowest, and one frame gives
  // 0.
  return fmt::format(" fps={:.0f} p99_ms={:.1f} draws={} triangles={}", sorted.size() / total,
                     sorted[sorted.size() * 99 / 100] * 1000, most.draws, most.triangles);
}

}  // namespace Ostrel::Playtest
