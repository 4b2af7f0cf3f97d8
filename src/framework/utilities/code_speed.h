#pragma once

#include <chrono>

namespace Ostrel::Framework {

// One shared stopwatch, for a quick measurement while developing.
class CodeSpeed {
 public:
  static void StartCode() { start = std::chrono::steady_clock::now(); }
  // The time since the start, in seconds.
  static double EndCode() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  static double EndCodeToMilisecond() { return EndCode() * 1000; }

 private:
  static inline std::chrono::steady_clock::time_point start;
};

}  // namespace Ostrel::Framework
