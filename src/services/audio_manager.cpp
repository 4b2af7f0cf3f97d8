/*
 * Gives music and one-shot sounds a source each, and reads the player's setting only when
 * something starts, so a changed setting doesn't by itself silence what is playing.
 */
#include "services/audio_manager.h"

#include "engine/core/random.h"
#include "data/data_manager.h"

namespace Ostrel {

void AudioManager::OnCreate() {
  SingletonDontDestroy::OnCreate();
  music = GetObject().Add<AudioSource>();
  sound = GetObject().Add<AudioSource>();
}

std::string_view AudioManager::Pick(const std::vector<std::string_view>& clips) {
  // Without this test an empty list would be indexed.
  return clips.empty() ? ""
                       : clips[Random::Presentation().Range(0, static_cast<int>(clips.size()))];
}

void AudioManager::StartMusic(const std::vector<std::string_view>& clips) {
  if (!Progress().GameSettingPrefs.music) return;
  music->SetClip(Pick(clips));
  music->SetLoop(true);
  music->Play();
}

void AudioManager::PlaySound(std::string_view clip) {
  if (Progress().GameSettingPrefs.sound) sound->PlayOneShot(clip);
}

}  // namespace Ostrel
