#pragma once

#include <initializer_list>
#include <vector>

namespace Ostrel {

// A smooth line through keys given in rising time, level beyond the first and the last.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    // How steeply the line passes through the key; by default it levels off there.
    float slope = 0;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys(keys) {}
  static Curve Line(float fromTime, float fromValue, float toTime, float toValue);

  // 0 for a curve without keys.
  float At(float time) const;

 private:
  std::vector<Key> keys;
};

}  // namespace Ostrel
