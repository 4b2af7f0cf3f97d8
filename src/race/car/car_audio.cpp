/*
 * Loops the engine on one source, with a low or a high clip picked by the throttle, and plays
 * crashes as one-shots on another, so that a crash doesn't cut the engine off.
 */
#include "race/car/car_audio.h"

#include "data/data_manager.h"
#include "services/audio_manager.h"

namespace Ostrel {
namespace {

constexpr float kHighEngineThrottle = 0.3f;

bool IsSoundOn() { return Progress().GameSettingPrefs.sound; }

}  // namespace

void CarAudio::PlayAudio_Engine() {
  if (IsSoundOn()) PlayLoop(true);
}

void CarAudio::UpdateVolume(float throttle) {
  if (!IsSoundOn()) return;
  const bool slow = throttle <= kHighEngineThrottle;
  // Starts a loop only on a change of clip or when the source has stopped; doing it each step
  // would keep the clip at its beginning. A throttle of exactly 0.3 is still slow.
  if (slow != isEngineSlow || !audioSource_Main->IsPlaying()) PlayLoop(slow);
  audioSource_Main->SetVolume(volumeMultiple * throttle);
}

void CarAudio::PlayLoop(bool slow) {
  isEngineSlow = slow;
  audioSource_Main->SetClip(slow ? engine_LowClip : engine_HighClip);
  audioSource_Main->SetLoop(true);
  audioSource_Main->Play();
}

void CarAudio::PlayAudio_TrapCollision() {
  if (IsSoundOn()) audioSource_SoundEffect->PlayOneShot(AudioManager::Instance().trapCollisionClip);
}

void CarAudio::PlayAudio_CarCrash() {
  if (IsSoundOn()) audioSource_SoundEffect->PlayOneShot(AudioManager::Instance().carCrashClip);
}

}  // namespace Ostrel
