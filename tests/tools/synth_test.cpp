/*
 * Checks the synthesiser from score text to samples, and then the packed sound files. ScoreOf
 * wraps a line of notes in a minimal score with one sine instrument, so a test can look at the
 * parsed notes or mix them down.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/os/files.h"
#include "synth/mixdown.h"

namespace Ostrel::Synth {
namespace {

// The pattern "on" refers to itself, so a test can check that endless recursion is refused.
Score ScoreOf(const std::string& notes) {
  const std::string text = R"({"peak": 0.5, "bpm": 60, "patterns": {"up": "A3 A4:3", "on": "@on"},
      "tracks": [{"instrument": "tone", "notes": ")" +
                           notes + "\"}]}";
  return ReadScore(JsonReader::Parse(text, "score.json"),
                   JsonReader::Parse(R"({"tone": [{"wave": "sine"}]})", "instruments.json"));
}

TEST(Synth, ReadsChordsRestsAndShiftedPatterns) {
  // The chord lasts 2 steps and the rest 6, so the pattern starts at 8. Raised by 2, its A3 and A4
  // become 59 and 71; it is 1 + 3 steps long, so the repeat starts at 12 and ends at 16. The bar
  // line is accepted there, but not after 15 steps below.
  const Score score = ScoreOf("C4+Eb4:2 .:6 @up+2*2 |");
  std::string notes;
  for (const Note& note : score.tracks[0].notes) {
    notes += fmt::format("{}@{} ", note.pitch, note.start);
  }
  EXPECT_EQ(notes, "60@0 63@0 59@8 71@9 59@12 71@13 ");
  for (const char* bad : {"H4", "A4:15 |", "@none", "@on", ""}) {
    EXPECT_THROW(ScoreOf(bad), JsonError) << bad;
  }
}

TEST(Synth, PlaysInTune) {
  const Samples samples = Mixdown(ScoreOf("A4:4"));
  int rises = 0;
  // Counts upward zero crossings in the first second, one for each cycle. One more or less is
  // allowed for a cycle cut at the edge.
  for (int i = 1; i < kSampleRate; ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_NEAR(rises, 440, 1);
}

TEST(Synth, NoPackedSoundClipsAndNoLoopClicks) {
  for (const auto& file : std::filesystem::directory_iterator(AssetPath("audio"))) {
    const std::string name = file.path().stem();
    const auto clip = AudioClip::FromWav(ReadFile(file).value());
    ASSERT_TRUE(clip) << name;
    const auto& samples = clip->samples;
    // The projection compares sizes, but max returns the sample itself with its sign, hence a
    // bound on both sides.
    EXPECT_THAT(std::ranges::max(samples, {}, [](int s) { return std::abs(s); }),
                testing::AllOf(testing::Gt(-30'000), testing::Lt(30'000)))
        << name;

    // The step across the seam must be no steeper than those just before it.
    int steepest = 100;
    // Looks at the last 500 steps, so a clip needs at least 501 samples. Starting from 100 leaves
    // some room for clips that end almost flat.
    for (std::size_t i = samples.size() - 500; i < samples.size(); ++i) {
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest) << name;
  }
}

}  // namespace
}  // namespace Ostrel::Synth
