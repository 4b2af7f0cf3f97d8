#pragma once

#include <memory>
#include <string>

namespace Ostrel {

// Hands an address to whichever application the system has for it, without waiting for it.
void OpenInSystem(const std::string& url);

// The country of the user's language setting, such as "gb". Empty when it names none.
std::string LocaleCountry();

// The device's vibration motor. Without one it does nothing.
class Vibrator {
 public:
  Vibrator();
  ~Vibrator();

  void Vibrate(int milliseconds);

 private:
  struct Motor;
  std::unique_ptr<Motor> motor;
};

}  // namespace Ostrel
