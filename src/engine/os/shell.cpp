/*
 * Wraps SDL to open an address, read the user's country and run a vibration motor; where SDL
 * fails, the result is a log line, an empty text or no effect.
 */
#include "engine/os/shell.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace Ostrel {

void OpenInSystem(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open {}: {}", url, SDL_GetError());
}

std::string LocaleCountry() {
  const std::unique_ptr<SDL_Locale[], decltype(&SDL_free)> locales(SDL_GetPreferredLocales(),
                                                                   SDL_free);
  // The list ends at an entry with no language. One with no country is passed over, so "en"
  // followed by "en_GB" gives "gb".
  for (size_t i = 0; locales && locales[i].language != nullptr; ++i) {
    if (locales[i].country == nullptr) continue;
    std::string country = locales[i].country;
    SDL_strlwr(country.data());
    return country;
  }
  return "";
}

// The members start in the order they are declared, each needing the one before. The destructor
// undoes just the steps that worked, the device before its subsystem.
struct Vibrator::Motor {
  ~Motor() {
    if (haptic != nullptr) SDL_HapticClose(haptic);
    if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  bool started = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  SDL_Haptic* haptic = started && SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
  bool ready = haptic != nullptr && SDL_HapticRumbleInit(haptic) == 0;
};

Vibrator::Vibrator() : motor(std::make_unique<Motor>()) {}
Vibrator::~Vibrator() = default;

void Vibrator::Vibrate(int milliseconds) {
  if (motor->ready && milliseconds > 0) SDL_HapticRumblePlay(motor->haptic, 1, milliseconds);
}

}  // namespace Ostrel
