#pragma once

#include <vector>

#include "synth/instrument.h"

namespace Ostrel::Synth {

// Its start and length are in steps, sixteen to a bar.
struct Note {
  float start = 0;
  float length = 0;
  float pitch = 0;
  float strength = 1;
};

struct Track {
  Instrument instrument;
  std::vector<Note> notes;
  float length = 0;
  float gain = 1;
  float echo = 0;
  float reverb = 0;
  // How far the track dips on each beat to make room for the kick drum.
  float duck = 0;
};

struct Score {
  float stepSeconds = 0;
  // In steps: that of the longest track.
  float length = 0;
  bool loops = false;
  // The loudest sample of the finished sound.
  float peak = 0;
  // How hard the mix is pressed together before that.
  float squeeze = 0;
  std::vector<Track> tracks;
};

// docs/sound.md tells the notation. A score's own instruments go before those of `shared`.
// Throws JsonError.
Score ReadScore(const JsonReader& json, const JsonReader& shared);

}  // namespace Ostrel::Synth
