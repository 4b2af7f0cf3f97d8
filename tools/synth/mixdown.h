#pragma once

#include <string>

#include "synth/score.h"

namespace Ostrel::Synth {

// The finished mono sound. In a loop whatever rings on past the end comes in at the start, so the
// two join without a seam.
Samples Mixdown(const Score& score);

// The bytes of a 16-bit WAV file.
std::string ToWav(const Samples& samples);

}  // namespace Ostrel::Synth
