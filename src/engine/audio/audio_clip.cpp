/*
 * Decodes a WAV file through SDL and copies its samples into a vector, so that SDL's buffer can be
 * freed on return.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <memory>

#include <SDL.h>

namespace Ostrel {

std::optional<AudioClip> AudioClip::FromWav(std::string_view bytes) {
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 size = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // SDL_TRUE makes SDL close the stream, even when loading fails.
  if (SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &data, &size) == nullptr) return std::nullopt;
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
  // Samples aren't converted, so they must already be 16-bit in the machine's byte order.
  if (format.format != AUDIO_S16SYS || format.channels > 2) return std::nullopt;

  AudioClip clip{std::vector<int16_t>(size / sizeof(int16_t)), format.channels, format.freq};
  // Counts whole frames: a stereo file with 2 bytes of data has one sample and no frame, and is
  // refused.
  if (clip.FrameCount() == 0) return std::nullopt;
  std::memcpy(clip.samples.data(), data, clip.samples.size() * sizeof(int16_t));
  return clip;
}

}  // namespace Ostrel
