/*
 * Mixes small hand-made clips and compares the samples that come out. Each call to LeftChannel
 * moves the mixer on, so a second call hears what follows the first.
 */
#include "engine/audio/mixer.h"

#include <limits>

#include <gmock/gmock.h>

namespace Ostrel {
namespace {

using testing::ElementsAre;

// Mix fills interleaved stereo, so the buffer holds two samples a frame and the even ones are the
// left.
std::vector<float> LeftChannel(Mixer& mixer, size_t frames) {
  std::vector<float> both(frames * 2);
  mixer.Mix(both);
  std::vector<float> left;
  for (size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
  return left;
}

TEST(Mixer, PlaysAOneShotOnceAtItsVolumeAndPitch) {
  const AudioClip ramp{{0, 8192, 16'384}};
  Mixer mixer;
  const auto voice = mixer.Play(ramp, {.volume = 0.5f, .pitch = 0.5f});
  // The clip reads 0, 0.25, 0.5, and half volume halves that. Half pitch adds a midpoint between
  // samples and holds the last one for a further frame.
  EXPECT_THAT(LeftChannel(mixer, 7), ElementsAre(0, 0.0625f, 0.125f, 0.1875f, 0.25f, 0.25f, 0));
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(Mixer, ALoopOutlastsACrowdOfEffectsAndStopsWithoutAClick) {
  const AudioClip level{std::vector<int16_t>(100, 16'384)};
  Mixer mixer;
  const auto music = mixer.Play(level, {.loop = true});
  for (int i = 0; i < 100; ++i) mixer.Play(level, {});
  // Unlimited, 101 voices at 0.5 would add up to about 50.
  EXPECT_THAT(LeftChannel(mixer, 20'000), testing::Each(testing::Le(1.0001f)));

  mixer.Stop(music);
  // The effects, 100 frames each, have ended by now, so this is the loop alone fading from 0.5 to
  // silence.
  const std::vector<float> tail = LeftChannel(mixer, 1000);
  EXPECT_NEAR(tail.front(), 0.5f, 0.01f);
  EXPECT_EQ(tail.back(), 0);
}

TEST(Mixer, SurvivesSenselessNumbers) {
  const AudioClip level{std::vector<int16_t>(3, 16'384)};
  Mixer mixer;
  for (const float value : {-1.0f, 1e30f, std::numeric_limits<float>::quiet_NaN()}) {
    mixer.Play(level, {.volume = value, .pitch = value, .loop = true});
  }
  // The three voices together come to what one voice of this clip gives at full volume.
  EXPECT_NEAR(LeftChannel(mixer, 1000).back(), 0.5f, 0.01f);
  EXPECT_FALSE(AudioClip::FromWav("RIFF, but no more"));
}

}  // namespace
}  // namespace Ostrel
