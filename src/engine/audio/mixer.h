#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <span>

#include "engine/audio/audio_clip.h"

namespace Ostrel {

// Sums the sounds that are playing. The game starts and steers them from the main thread while the
// sound card's thread calls `Mix`.
class Mixer {
 public:
  static constexpr int kSampleRate = 44'100;
  static constexpr int kChannels = 2;

  // Names one playing of a clip. It is harmless to use once that has ended; 0 names none.
  using VoiceId = uint64_t;

  struct Tone {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
  };

  // The clip must outlive the mixer. With every voice busy the oldest one-shot makes way.
  VoiceId Play(const AudioClip& clip, Tone tone);
  void Change(VoiceId id, Tone tone);
  // Fades the voice out over a few milliseconds, since a cut would click.
  void Stop(VoiceId id);
  bool IsPlaying(VoiceId id);

  // Fills `out` with left and right samples from -1 to 1.
  void Mix(std::span<float> out);

 private:
  struct Voice {
    void AddTo(std::span<float> out);

    VoiceId id = 0;
    const AudioClip* clip = nullptr;
    Tone tone;
    double position = 0;  // In frames of the clip.
    float gain = 0;       // Follows the volume.
    bool stopping = false;
  };

  Voice* Find(VoiceId id);
  void Limit(std::span<float> out);

  std::mutex mutex;
  std::array<Voice, 24> voices;
  VoiceId lastId = 0;
  float limiterGain = 1;
};

}  // namespace Ostrel
