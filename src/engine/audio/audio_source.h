#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Ostrel {

// Plays one clip at a time, and any number of one-shots over it. A clip is named after its packed
// file: "engine_low" is audio/engine_low.wav. The empty name is no clip.
class AudioSource : public Component {
 public:
  const std::string& Clip() const { return clip; }
  // Stops the clip that is playing.
  void SetClip(std::string_view name);

  float Volume() const { return volume; }
  void SetVolume(float value);
  // A factor on the speed: 2 is an octave up.
  void SetPitch(float value);
  void SetLoop(bool value);

  // From the start. An inactive source plays nothing.
  void Play();
  void Stop();
  bool IsPlaying() const;

  // Runs to its end at the source's present volume and pitch.
  void PlayOneShot(std::string_view name);

  void OnDeactivated() override { Stop(); }

 private:
  void Retune();

  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playing = false;
  uint64_t voice = 0;
};

}  // namespace Ostrel
