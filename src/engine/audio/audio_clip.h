#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Ostrel {

// A sound in memory.
struct AudioClip {
  // Reads a 16-bit mono or stereo WAV file's bytes.
  static std::optional<AudioClip> FromWav(std::string_view bytes);

  size_t FrameCount() const { return samples.size() / channels; }

  std::vector<int16_t> samples;  // Left and right in turn when stereo.
  int channels = 1;
  int sampleRate = 44'100;
};

}  // namespace Ostrel
