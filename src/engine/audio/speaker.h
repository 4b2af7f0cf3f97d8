#pragma once

#include <cstdint>

#include "engine/audio/mixer.h"

namespace Ostrel {

// The sound card, fed from a mixer. Without one it does nothing.
class Speaker {
 public:
  explicit Speaker(Mixer& mixer);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  bool IsOpen() const { return device != 0; }
  void SetPaused(bool paused);

 private:
  bool started = false;
  uint32_t device = 0;
};

}  // namespace Ostrel
