#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace Ostrel {

class Speaker;

// The world's sound. It is silent, and loads nothing, until a sound card has been opened.
class Audio : public System {
 public:
  Audio();
  ~Audio() override;

  void OpenSpeaker();
  void SetPaused(bool paused);

  // Plays the packed sound of that name. A missing one is logged once.
  Mixer::VoiceId Play(std::string_view clip, Mixer::Tone tone);

  Mixer mixer;
  // Told each clip's name as it starts, heard or not.
  Signal<std::string_view> onPlay;

 private:
  const std::optional<AudioClip>& Load(std::string_view name);

  std::map<std::string, std::optional<AudioClip>, std::less<>> clips;
  // Last, so that its thread ends before the clips do.
  std::unique_ptr<Speaker> speaker;
};

}  // namespace Ostrel
