/*
 * Opens the default sound device through SDL and has its callback pull samples from the mixer,
 * whose address SDL keeps until the device is closed.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace Ostrel {
namespace {

void Feed(void* mixer, Uint8* bytes, int size) {
  // SDL gives the size in bytes, while the span counts floats: 8192 bytes are 2048 samples.
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

Speaker::Speaker(Mixer& mixer) : started(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Mixer::kChannels,
                             .samples = 1024,
                             .callback = Feed,
                             .userdata = &mixer};
  // With no format changes allowed, SDL converts where the hardware differs, so `Feed` can count
  // on floats.
  if (started) device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  if (!IsOpen()) Log::Info("Playing without sound: {}", SDL_GetError());
  // SDL opens a device paused, so this starts the sound.
  SetPaused(false);
}

Speaker::~Speaker() {
  if (IsOpen()) SDL_CloseAudioDevice(device);
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetPaused(bool paused) {
  if (IsOpen()) SDL_PauseAudioDevice(device, paused ? 1 : 0);
}

}  // namespace Ostrel
