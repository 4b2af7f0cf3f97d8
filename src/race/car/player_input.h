#pragma once

#include "engine/input/input.h"

namespace Ostrel {

// One finger drives: holding it opens the throttle, and moving it sideways steers. Steering is
// measured from an anchor that trails the finger, so it fades when the finger rests.
class PlayerInput : public Component {
 public:
  void SetEnable(bool value);
  // Lets the next touch count even if it lands on the interface, as the one that starts a race
  // does.
  void SetFirstTime() { firstTime = true; }

  void OnActivated() override;
  void OnDeactivated() override;
  void OnFrame() override;

  // Steering for each pixel between anchor and finger, on a screen 1080 pixels wide.
  float inputHorizontalScaler = 0.01f;
  float speedLerpInput = 16;
  // How fast the throttle opens and closes, a second.
  float fingerDownValueMultiply = 0.25f;
  float fingerUpValueMultiply = 0.3f;

  bool isFingerDown = false;
  float inputHorizontal = 0;
  // The throttle.
  float fingerDownValue = 0;

 private:
  void OnFingerDown(const Finger& finger);
  void OnFingerUpdate(const Finger& finger);
  void OnFingerUp(const Finger& finger);

  Vec2 startPosition, endPosition;
  int fingerID = 0;
  bool enable = false;
  bool firstTime = false;
};

}  // namespace Ostrel
