/*
 * Keeps the id of the voice playing its clip, and passes changes of volume, pitch and loop on to
 * it while it sounds.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace Ostrel {

void AudioSource::SetClip(std::string_view name) {
  Stop();
  clip = name;
}

void AudioSource::SetVolume(float value) {
  volume = value;
  Retune();
}

void AudioSource::SetPitch(float value) {
  pitch = value;
  Retune();
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  Retune();
}

void AudioSource::Play() {
  Stop();
  playing = IsActive() && !clip.empty();
  // `playing` stays true even if no voice was given, so a looping source reads as playing in
  // silence too.
  if (playing) voice = World::Use<Audio>().Play(clip, {volume, pitch, loop});
}

void AudioSource::Stop() {
  // Clearing the id keeps later changes and a second Stop away from the mixer.
  if (voice != 0) World::Use<Audio>().mixer.Stop(std::exchange(voice, 0));
  playing = false;
}

bool AudioSource::IsPlaying() const {
  return playing && (loop || World::Use<Audio>().mixer.IsPlaying(voice));
}

// The voice isn't kept, so Stop and later tuning don't reach it.
void AudioSource::PlayOneShot(std::string_view name) {
  if (IsActive() && !name.empty()) World::Use<Audio>().Play(name, {volume, pitch});
}

void AudioSource::Retune() {
  if (voice != 0) World::Use<Audio>().mixer.Change(voice, {volume, pitch, loop});
}

}  // namespace Ostrel
