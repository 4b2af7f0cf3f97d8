#pragma once

#include <vector>

#include "engine/core/json_reader.h"
#include "engine/core/random.h"

namespace Ostrel::Synth {

inline constexpr int kSampleRate = 32'000;

using Samples = std::vector<float>;

// One oscillator with its filter and envelope. Times are in seconds.
struct Layer {
  enum class Wave { Sine, Triangle, Saw, Square, Noise };
  enum class Pass { Low, Band, High };

  // A shift that starts at `amount` and dies away with the time constant `time`.
  struct Sweep {
    float amount = 0, time = 1;
  };
  struct Wobble {
    float hertz = 0, depth = 0;
  };

  Wave wave = Wave::Sine;
  float gain = 1;
  float delay = 0;

  // A fixed pitch, or else `ratio` times the note's.
  float hertz = 0;
  float ratio = 1;
  Sweep bend;      // In semitones.
  Wobble vibrato;  // In semitones.
  // Three voices, this many cents apart.
  float detune = 0;
  // A sine at `fmRatio` times the pitch that pushes the phase about.
  float fmRatio = 1;
  Sweep fm;

  Pass pass = Pass::Low;
  float cutoff = 0;
  float resonance = 0.7f;
  Sweep filterSweep;  // In octaves.

  float attack = 0.002f, decay = 1, sustain = 1, release = 0.03f;
  Wobble tremolo;
  float drive = 0;
};

using Instrument = std::vector<Layer>;

Instrument ReadInstrument(const JsonReader& layers);

// One note, held for `seconds` and then released. `pitch` counts semitones, with A4 at 69.
Samples Play(const Instrument& instrument, float pitch, float seconds, Random& noise);

}  // namespace Ostrel::Synth
