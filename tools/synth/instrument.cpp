/*
 * Turns JSON descriptions of layered sounds into samples, one note at a time. ReadInstrument holds
 * the numbers to ranges that the arithmetic further down relies on: attack, decay, release and the
 * sweeps' time constants stay above zero, as Loudness and At divide by them. Play converts the
 * pitch to hertz and lets AddLayer mix one layer after another into the same buffer. Within a
 * layer the signal runs through oscillator, filter, drive and envelope. The layers share one noise
 * generator, which moves on as they draw from it.
 */
#include "synth/instrument.h"

namespace Ostrel::Synth {
namespace {

// ReadLayer casts the index of the matching name straight to Layer::Wave, so the order here must
// be that of the enum. kPassNames is tied to Layer::Pass in the same way.
constexpr std::string_view kWaveNames[] = {"sine", "triangle", "saw", "square", "noise"};
constexpr std::string_view kPassNames[] = {"low", "band", "high"};

// Pitch, filter and envelope move slowly enough to be worked out once for this many samples.
constexpr int kBlock = 16;

Layer::Sweep ReadSweep(const JsonReader& json) {
  if (!json.Exists()) return {};
  const auto pair = json.Items(2, 2);
  return {pair[0].Number(-96, 96), pair[1].Number(0.001f, 60)};
}

Layer::Wobble ReadWobble(const JsonReader& json) {
  const Vec2 pair = json.Exists() ? json.Vector2(0, 1000) : Vec2(0);
  return {pair.x, pair.y};
}

Layer ReadLayer(const JsonReader& json) {
  json.AllowOnly({"wave",   "gain",    "delay",   "hertz",   "ratio",   "bend",      "vibrato",
                  "detune", "fmRatio", "fm",      "pass",    "cutoff",  "resonance", "sweep",
                  "attack", "decay",   "sustain", "release", "tremolo", "drive"});
  const Layer usual;
  return {.wave = static_cast<Layer::Wave>(json["wave"].OneOf(kWaveNames)),
          .gain = json["gain"].Or(usual.gain).Number(0, 20),
          .delay = json["delay"].Or(0).Number(0, 10),
          .hertz = json["hertz"].Or(0).Number(0, 12'000),
          .ratio = json["ratio"].Or(usual.ratio).Number(0.01f, 64),
          .bend = ReadSweep(json["bend"]),
          .vibrato = ReadWobble(json["vibrato"]),
          .detune = json["detune"].Or(0).Number(0, 1200),
          .fmRatio = json["fmRatio"].Or(usual.fmRatio).Number(0, 64),
          .fm = ReadSweep(json["fm"]),
          .pass = static_cast<Layer::Pass>(json["pass"].Or("low").OneOf(kPassNames)),
          .cutoff = json["cutoff"].Or(0).Number(0, 14'000),
          .resonance = json["resonance"].Or(usual.resonance).Number(0.3f, 30),
          .filterSweep = ReadSweep(json["sweep"]),
          .attack = json["attack"].Or(usual.attack).Number(0.0005f, 10),
          .decay = json["decay"].Or(usual.decay).Number(0.001f, 60),
          // A layer that names a decay and no sustain is struck, and dies away.
          .sustain = json["sustain"].Or(json.Has("decay") ? 0 : 1).Number(0, 1),
          .release = json["release"].Or(usual.release).Number(0.002f, 10),
          .tremolo = ReadWobble(json["tremolo"]),
          .drive = json["drive"].Or(0).Number(0, 50)};
}

// Drops the whole turns before the cast to float, which would otherwise have too few digits left
// for the phase late in a long note.
float Sine(double turns) {
  return std::sin(2 * kPi * static_cast<float>(turns - std::floor(turns)));
}
float At(const Layer::Sweep& sweep, float time) {
  return sweep.amount * std::exp(-time / sweep.time);
}
float At(const Layer::Wobble& wobble, float time) {
  return wobble.depth * Sine(wobble.hertz * time);
}

// The saw's jump is rounded off over two samples, or its overtones would fold back as a whine.
float Saw(double turns, float step) {
  const auto phase = static_cast<float>(turns - std::floor(turns));
  // With a step of 0.1 and a phase of 0.05, after is 0.5 and adds 0.25 to the plain ramp's -0.9.
  // At the jump itself both sides meet at 0.
  const float after = std::max(1 - phase / step, 0.0f);
  const float before = std::max(1 - (1 - phase) / step, 0.0f);
  return 2 * phase - 1 + after * after - before * before;
}

float Oscillate(Layer::Wave wave, double turns, float step, Random& noise) {
  switch (wave) {
    case Layer::Wave::Sine:
      return Sine(turns);
    case Layer::Wave::Triangle:
      return static_cast<float>(4 * std::abs(turns - std::floor(turns) - 0.5) - 1);
    case Layer::Wave::Saw:
      return Saw(turns, step);
    case Layer::Wave::Square:
      // Two saws half a turn apart cancel each other's slope: at a phase of 0.25 this is -0.5 -
      // 0.5 = -1, and at 0.75 it is 1.
      return Saw(turns, step) - Saw(turns + 0.5, step);
    case Layer::Wave::Noise:
      break;
  }
  return noise.Range(-1.0f, 1.0f);
}

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
 public:
  void Tune(float hertz, float resonance) {
    // The clamp keeps the cutoff between 16 Hz and 14,400 Hz at this sample rate, away from half
    // the rate, where the tangent has its pole.
    gain = std::tan(kPi * std::clamp(hertz / kSampleRate, 0.0005f, 0.45f));
    damping = 1 / resonance;
  }

  float Run(float input, Layer::Pass pass) {
    const float high = (input - (damping + gain) * first - second) / (1 + gain * (damping + gain));
    const float band = gain * high + first;
    const float low = gain * band + second;
    first = band + gain * high;
    second = low + gain * band;
    // At the cutoff the band output is as strong as the resonance, so damping, its inverse, brings
    // that peak back to 1.
    return pass == Layer::Pass::Low ? low : pass == Layer::Pass::Band ? band * damping : high;
  }

 private:
  float gain = 0, damping = 1, first = 0, second = 0;
};

// The attack and the release are straight lines, so that a looped note whose two are of the same
// length fades into itself at an even level.
float Loudness(const Layer& layer, float time, float held) {
  // Falls from 1 towards the sustain level. With a sustain of 0.5 and a decay of 1 second it
  // stands at 0.5 + 0.5 * 0.37 = 0.68 after one second.
  const float body = Mix(layer.sustain, 1.0f, std::exp(-time / layer.decay));
  const float ends = Clamp01(time / layer.attack) * Clamp01(1 - (time - held) / layer.release);
  return layer.gain * body * ends * (1 + At(layer.tremolo, time));
}

void AddLayer(const Layer& layer, float noteHertz, float held, Random& noise, Samples& out) {
  const int start = ToInt(layer.delay * kSampleRate);
  const int length = ToInt((held + layer.release) * kSampleRate);
  // The last block runs in full even when the length is no multiple of 16, hence the extra kBlock.
  // Taking the larger size keeps a longer layer that is already there.
  out.resize(std::max<std::size_t>(out.size(), start + length + kBlock));

  const float hertz = layer.hertz > 0 ? layer.hertz : noteHertz * layer.ratio;
  const double spread = std::exp2(layer.detune / 1200);
  Filter filter;
  // Carried from block to block, so a change of pitch alters the speed without a jump in phase,
  // which would click.
  double turns = 0;
  for (int block = 0; block < length; block += kBlock) {
    const float time = static_cast<float>(block) / kSampleRate;
    const float shift = At(layer.bend, time) + At(layer.vibrato, time);
    const float step = std::min(hertz * std::exp2(shift / 12) / kSampleRate, 0.45f);
    // The amount is in radians, while phases here are in turns.
    const float fmDepth = At(layer.fm, time) / (2 * kPi);
    const float from = Loudness(layer, time, held);
    // The next block takes its own start from the same moment, so the volume ramps on without
    // steps.
    const float to = Loudness(layer, time + float{kBlock} / kSampleRate, held);
    filter.Tune(layer.cutoff * std::exp2(At(layer.filterSweep, time)), layer.resonance);

    for (int i = 0; i < kBlock; ++i, turns += step) {
      const double phase = turns + (fmDepth != 0 ? fmDepth * Sine(turns * layer.fmRatio) : 0);
      float value = Oscillate(layer.wave, phase, step, noise);
      if (layer.detune > 0) {
        // The offsets start the voices out of step. Three such voices add up to about 1.7 times
        // one, and 0.55 brings that back to roughly the level of a single voice.
        value = 0.55f * (value + Oscillate(layer.wave, phase * spread + 0.31, step, noise) +
                         Oscillate(layer.wave, phase / spread + 0.73, step, noise));
      }
      if (layer.cutoff > 0) value = filter.Run(value, layer.pass);
      if (layer.drive > 0) value = std::tanh(value * layer.drive);
      out[start + block + i] += value * Mix(from, to, static_cast<float>(i) / kBlock);
    }
  }
}

}  // namespace

Instrument ReadInstrument(const JsonReader& layers) {
  Instrument instrument;
  for (const JsonReader& layer : layers.Items(1, 32)) instrument.push_back(ReadLayer(layer));
  return instrument;
}

Samples Play(const Instrument& instrument, float pitch, float seconds, Random& noise) {
  Samples out;
  // Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
  const float hertz = 440 * std::exp2((pitch - 69) / 12);
  for (const Layer& layer : instrument) AddLayer(layer, hertz, seconds, noise, out);
  return out;
}

}  // namespace Ostrel::Synth
