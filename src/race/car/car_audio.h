#pragma once

#include <string>

#include "engine/audio/audio_source.h"

namespace Ostrel {

// A car's engine and its crashes. All of it is silent while the sound setting is off.
class CarAudio : public Component {
 public:
  void PlayAudio_Engine();
  // Changes between the two engine loops, and makes the engine as loud as the throttle is open.
  void UpdateVolume(float throttle);
  void PlayAudio_TrapCollision();
  void PlayAudio_CarCrash();

  void OnFirstFrame() override { PlayAudio_Engine(); }

  Ref<AudioSource> audioSource_Main;
  Ref<AudioSource> audioSource_SoundEffect;
  std::string engine_LowClip;
  std::string engine_HighClip;
  float volumeMultiple = 1;

 private:
  void PlayLoop(bool slow);

  bool isEngineSlow = false;
};

}  // namespace Ostrel
