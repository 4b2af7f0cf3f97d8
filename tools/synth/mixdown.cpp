/*
 * Renders the tracks of a score into one buffer and encodes it as WAV. Perform plays a track on
 * its own; Mixdown adds it to the dry mix and, scaled, to the inputs of the echo and the reverb,
 * which return just their own sound to be added on top. The buffers run kTail past the score until
 * near the end, when a loop has that tail folded onto its start and other sounds have their
 * silence cut.
 */
#include "synth/mixdown.h"

#include <map>

namespace Ostrel::Synth {
namespace {

// Room after the last note for its release, echo and reverb.
constexpr int kTail = 4 * kSampleRate;

int SamplesIn(const Score& score, float steps) {
  return ToInt(std::round(double{steps} * score.stepSeconds * kSampleRate));
}

void AddInto(Samples& out, const Samples& sound, float gain, std::size_t start = 0) {
  for (std::size_t i = 0; i < sound.size() && start + i < out.size(); ++i) {
    out[start + i] += sound[i] * gain;
  }
}

void Duck(Samples& samples, float depth, float beatSamples) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float beat = std::fmod(static_cast<float>(i) / beatSamples, 1.0f);
    // The dip comes in over the first 2% of the beat, as a sudden one would click, and is gone by
    // 60%. At 0.3 of a beat it is at half its depth.
    samples[i] *= 1 - depth * std::min(beat / 0.02f, 1 - SmoothStep(beat / 0.6f));
  }
}

Samples Perform(const Score& score, const Track& track, Random& noise) {
  Samples out(SamplesIn(score, score.length) + kTail);
  // Music repeats itself, so each pitch and length is played once and then copied.
  std::map<std::pair<float, float>, Samples> takes;
  const float end = score.loops ? score.length : track.length;
  // Relies on ReadScore turning away tracks without length, on which this would not end. In a loop
  // of 64 steps a track of 16 starts at 0, 16, 32 and 48.
  for (float round = 0; round < end; round += track.length) {
    for (const Note& note : track.notes) {
      // Strength and gain are not part of the key, as they are applied on copying.
      Samples& take = takes[{note.pitch, note.length}];
      if (take.empty()) {
        take = Play(track.instrument, note.pitch, note.length * score.stepSeconds, noise);
      }
      AddInto(out, take, note.strength * track.gain, SamplesIn(score, round + note.start));
    }
  }
  if (track.duck > 0) Duck(out, track.duck, 4 * score.stepSeconds * kSampleRate);
  return out;
}

// What comes back from a delay line that feeds itself, a little duller each time round.
Samples Repeats(const Samples& input, std::size_t delay, float feedback) {
  Samples out(input.size());
  float dulled = 0;
  for (std::size_t i = delay; i < out.size(); ++i) {
    // With a feedback of 0.35 a click of 1 comes back as 1 after one delay and as 0.6 * 0.35 =
    // 0.21 after two.
    dulled = Mix(dulled, out[i - delay], 0.6f);
    out[i] = input[i - delay] + dulled * feedback;
  }
  return out;
}

// Delay lines of unrelated lengths side by side, smeared by all-pass stages.
Samples Reverb(const Samples& input) {
  Samples out(input.size());
  for (const int delay : {809, 887, 1013, 1109, 1213, 1361}) {
    AddInto(out, Repeats(input, delay, 0.83f), 0.17f);
  }
  for (const std::size_t delay : {401, 263, 163}) {
    // The stage needs its delayed input as well as its delayed output, and out is overwritten
    // along the way.
    const Samples before = out;
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] = -0.6f * before[i] + (i < delay ? 0 : before[i - delay] + 0.6f * out[i - delay]);
    }
  }
  return out;
}

void ScaleToPeak(Samples& samples, float peak) {
  // Not zero, so that silence does not lead to a division by zero.
  float loudest = 1e-9f;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : samples) sample *= peak / loudest;
}

void FoldIntoLoop(Samples& samples, std::size_t length) {
  // The tail can be longer than the loop, so it may wrap round more than once.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void TrimSilence(Samples& samples) {
  constexpr std::size_t kFade = kSampleRate / 100;
  while (samples.size() > kFade && std::abs(samples.back()) < 0.002f) samples.pop_back();
  for (std::size_t i = 0; i < kFade; ++i) samples[samples.size() - 1 - i] *= float(i) / kFade;
}

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

Samples Mixdown(const Score& score) {
  const int length = std::max(SamplesIn(score, score.length), 1);
  Samples mix(length + kTail), toEcho(mix.size()), toReverb(mix.size());
  Random noise;
  for (const Track& track : score.tracks) {
    const Samples played = Perform(score, track, noise);
    AddInto(mix, played, 1);
    AddInto(toEcho, played, track.echo);
    AddInto(toReverb, played, track.reverb);
  }
  AddInto(mix, Repeats(toEcho, SamplesIn(score, 3), 0.35f), 1);
  AddInto(mix, Reverb(toReverb), 1);

  if (score.loops) FoldIntoLoop(mix, length);
  // Comes after the folding, which can raise the peak, and before the trimming and squeezing,
  // whose threshold and tanh count on a peak of 1.
  ScaleToPeak(mix, 1);
  if (!score.loops) TrimSilence(mix);
  if (score.squeeze > 0) {
    for (float& sample : mix) sample = std::tanh(sample * score.squeeze);
  }
  ScaleToPeak(mix, score.peak);
  return mix;
}

std::string ToWav(const Samples& samples) {
  const auto dataSize = static_cast<std::uint32_t>(2 * samples.size());
  std::string bytes = "RIFF";
  // This size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
  // chunk's header make the 36.
  AppendLittleEndian(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  // The chunk's size, plain samples, one channel, the rate, bytes a second and a sample, bits.
  const std::pair<int, int> format[] = {
      {16, 4}, {1, 2}, {1, 2}, {kSampleRate, 4}, {2 * kSampleRate, 4}, {2, 2}, {16, 2}};
  for (const auto& [value, size] : format) AppendLittleEndian(bytes, value, size);
  bytes += "data";
  AppendLittleEndian(bytes, dataSize, 4);
  // ReadScore allows a peak of at most 0.95, so the mix fits 16 bits. A negative value keeps the
  // low bytes of its two's complement: -2 is written as FE FF.
  for (const float sample : samples)
    AppendLittleEndian(bytes, ToInt(std::round(sample * 32767)), 2);
  return bytes;
}

}  // namespace Ostrel::Synth
