/*
 * Feeds throttle values to the engine sound and checks which loop plays and how loudly. The
 * fixture gives the component its two sources, clip names and volume factor before a first frame
 * is run.
 */
#include "race/car/car_audio.h"

#include "support/data_test.h"

namespace Ostrel {
namespace {

class CarEngine : public DataTest {
 protected:
  CarEngine() {
    engine.audioSource_Main = engine.GetObject().Add<AudioSource>();
    engine.audioSource_SoundEffect = engine.GetObject().Add<AudioSource>();
    engine.engine_LowClip = "engine_low";
    engine.engine_HighClip = "engine_high";
    engine.volumeMultiple = 0.5f;
  }

  CarAudio& engine = Spawn<CarAudio>();
};

// The cases go up and down across the limit so that both changes are seen; 0.3 itself still plays
// the low loop. Volume is throttle times 0.5, so 0.9 gives 0.45.
TEST_F(CarEngine, ChangesLoopAboveAThirdOfThrottleAndIsAsLoudAsTheThrottle) {
  const struct {
    float throttle;
    const char* clip;
  } cases[] = {{0, "engine_low"},  {0.2f, "engine_low"}, {0.31f, "engine_high"},
               {1, "engine_high"}, {0.3f, "engine_low"}, {0.9f, "engine_high"}};
  RunFrames();
  ASSERT_EQ(engine.audioSource_Main->Clip(), "engine_low");
  for (const auto& c : cases) {
    engine.UpdateVolume(c.throttle);
    EXPECT_EQ(engine.audioSource_Main->Clip(), c.clip) << c.throttle;
    EXPECT_TRUE(engine.audioSource_Main->IsPlaying()) << c.throttle;
    EXPECT_FLOAT_EQ(engine.audioSource_Main->Volume(), 0.5f * c.throttle);
  }
}

// Sound is switched off before the first frame. A volume still at 1, not 0.5 times 0.8, shows that
// the source was left alone.
TEST_F(CarEngine, IsSilentAndUntouchedWhileTheSoundIsOff) {
  Progress().GameSettingPrefs.sound = false;
  RunFrames();
  engine.UpdateVolume(0.8f);
  EXPECT_FALSE(engine.audioSource_Main->IsPlaying());
  EXPECT_EQ(engine.audioSource_Main->Clip(), "");
  EXPECT_FLOAT_EQ(engine.audioSource_Main->Volume(), 1);
}

}  // namespace
}  // namespace Ostrel
