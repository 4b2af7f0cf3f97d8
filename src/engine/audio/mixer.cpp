/*
 * Adds up the clips that are playing into one stereo buffer of floats. `Play` claims a slot in a
 * fixed array of voices and returns a new id, through which `Change` and `Stop` set what the voice
 * should move towards. `Mix` then advances each voice, empties the slots that have ended and
 * limits the sum. One mutex guards the voices, the ids and the limiter's gain.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Ostrel {
namespace {

constexpr float kFullScale = 32'768;
constexpr float kHighestPitch = 8;
// A change of volume is spread over up to 10 ms, and the limiter lets go over 250 ms.
constexpr float kGainStep = 1 / (0.01f * Mixer::kSampleRate);
// Counted per sample, not per frame, since `Limit` steps through the left and right samples in
// turn.
constexpr float kLimiterRelease = 1 / (0.25f * Mixer::kSampleRate * Mixer::kChannels);

// Whatever the game computes, the sound thread gets numbers it can index with.
Mixer::Tone Sane(Mixer::Tone tone) {
  // NaN fails the comparison, so it becomes 0 just as a negative number does.
  tone.volume = tone.volume > 0 ? std::min(tone.volume, 1.0f) : 0;
  tone.pitch = tone.pitch > 0 ? std::min(tone.pitch, kHighestPitch) : 0;
  return tone;
}

}  // namespace

Mixer::VoiceId Mixer::Play(const AudioClip& clip, Tone tone) {
  // `AddTo` relies on this: its fmod needs a frame count above zero.
  if (clip.FrameCount() == 0) return 0;
  tone = Sane(tone);
  const std::lock_guard lock(mutex);
  // A free slot has id 0 and no loop, so it sorts first. Next come one-shots and stopping loops,
  // lowest id first; a loop still playing goes only when all the slots hold such loops.
  Voice& voice = *std::ranges::min_element(voices, {}, [](const Voice& candidate) {
    return std::tuple(candidate.tone.loop && !candidate.stopping, candidate.id);
  });
  // An effect keeps its attack; a loop may start in mid-wave, so it fades in.
  voice = {.id = ++lastId, .clip = &clip, .tone = tone, .gain = tone.loop ? 0 : tone.volume};
  return voice.id;
}

void Mixer::Change(VoiceId id, Tone tone) {
  const std::lock_guard lock(mutex);
  if (Voice* voice = Find(id)) voice->tone = Sane(tone);
}

void Mixer::Stop(VoiceId id) {
  const std::lock_guard lock(mutex);
  if (Voice* voice = Find(id)) voice->stopping = true;
}

bool Mixer::IsPlaying(VoiceId id) {
  const std::lock_guard lock(mutex);
  return Find(id) != nullptr;
}

void Mixer::Mix(std::span<float> out) {
  std::ranges::fill(out, 0.0f);
  const std::lock_guard lock(mutex);
  for (Voice& voice : voices) {
    if (voice.clip != nullptr) voice.AddTo(out);
  }
  Limit(out);
}

Mixer::Voice* Mixer::Find(VoiceId id) {
  const auto found = std::ranges::find(voices, id, &Voice::id);
  // Free slots carry id 0, so a search for 0 must not match them. A stopping voice counts as gone,
  // so no later `Change` can disturb its fade.
  return id == 0 || found == voices.end() || found->stopping ? nullptr : &*found;
}

// Ducks the whole mix for a moment where it would clip.
void Mixer::Limit(std::span<float> out) {
  for (float& sample : out) {
    // The gain drops at once but recovers in small steps: a sample of 2 sets it to 0.5, and the
    // way back to 1 takes about 125 ms.
    limiterGain = std::min(limiterGain + kLimiterRelease, 1 / std::max(std::abs(sample), 1.0f));
    sample *= limiterGain;
  }
}

void Mixer::Voice::AddTo(std::span<float> out) {
  const size_t frames = clip->FrameCount();
  // Clip frames per output frame: a 22050 Hz clip at pitch 1 advances by 0.5.
  const double step = static_cast<double>(tone.pitch) * clip->sampleRate / kSampleRate;
  const float wantedGain = stopping ? 0 : tone.volume;

  for (size_t i = 0; i + kChannels <= out.size(); i += kChannels) {
    if (position >= frames && tone.loop) position = std::fmod(position, frames);
    if (position >= frames || (stopping && gain <= 0)) {
      *this = {};
      return;
    }
    const auto frame = static_cast<size_t>(position);
    // The last frame blends into the first in a loop, and into itself otherwise.
    const size_t next = frame + 1 < frames ? frame + 1 : (tone.loop ? 0 : frame);
    const auto blend = static_cast<float>(position - frame);
    // The last step lands exactly on the target, so a stopping voice does reach the 0 that frees
    // it.
    gain += std::clamp(wantedGain - gain, -kGainStep, kGainStep);

    for (int channel = 0; channel < kChannels; ++channel) {
      const int source = channel % clip->channels;
      const float from = clip->samples[frame * clip->channels + source];
      const float to = clip->samples[next * clip->channels + source];
      out[i + channel] += (from + (to - from) * blend) * gain / kFullScale;
    }
    position += step;
  }
}

}  // namespace Ostrel
