/*
 * Loads sounds by name when they are first played, keeps them, and hands them to the mixer that
 * feeds the speaker. A null speaker means silence.
 */
#include "engine/audio/audio.h"

#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/os/files.h"

namespace Ostrel {

// Defined here because destroying the unique_ptr needs the complete Speaker, which the header only
// declares.
Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::OpenSpeaker() {
  speaker = std::make_unique<Speaker>(mixer);
  if (!speaker->IsOpen()) speaker.reset();
}

void Audio::SetPaused(bool paused) {
  if (speaker) speaker->SetPaused(paused);
}

Mixer::VoiceId Audio::Play(std::string_view clip, Mixer::Tone tone) {
  onPlay.Dispatch(clip);
  // Listeners have been told by now, so they hear of clips even in silence. Voice 0 means that
  // nothing plays.
  if (!speaker) return 0;
  const std::optional<AudioClip>& loaded = Load(clip);
  return loaded ? mixer.Play(*loaded, tone) : 0;
}

// A failed load is stored as an empty entry, so the file isn't tried again. Map entries don't
// move, so the reference outlasts later loads.
const std::optional<AudioClip>& Audio::Load(std::string_view name) {
  if (const auto known = clips.find(name); known != clips.end()) return known->second;

  const std::optional<std::string> bytes = ReadFile(AssetPath(fmt::format("audio/{}.wav", name)));
  std::optional<AudioClip> clip = bytes ? AudioClip::FromWav(*bytes) : std::nullopt;
  if (!clip) Log::Error("Cannot load the sound {}", name);
  return clips.emplace(name, std::move(clip)).first->second;
}

}  // namespace Ostrel
