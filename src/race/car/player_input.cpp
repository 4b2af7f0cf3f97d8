/*
 * Turns the touches of one finger into a throttle and a steering value for the car to read. Finger
 * events arrive only while the component is active, and set the steering; OnFrame moves the anchor
 * and the throttle along with time.
 */
#include "race/car/player_input.h"

namespace Ostrel {
namespace {

constexpr float kReferenceWidth = 1080;

}  // namespace

void PlayerInput::OnActivated() {
  Input& input = Input::Get();
  input.onFingerDown.AddListener({*this, &PlayerInput::OnFingerDown});
  input.onFingerUpdate.AddListener({*this, &PlayerInput::OnFingerUpdate});
  input.onFingerUp.AddListener({*this, &PlayerInput::OnFingerUp});
}

void PlayerInput::OnDeactivated() {
  Input& input = Input::Get();
  input.onFingerDown.RemoveListener({*this, &PlayerInput::OnFingerDown});
  input.onFingerUpdate.RemoveListener({*this, &PlayerInput::OnFingerUpdate});
  input.onFingerUp.RemoveListener({*this, &PlayerInput::OnFingerUp});
}

void PlayerInput::SetEnable(bool value) {
  enable = value;
  // The throttle keeps its value here, and OnFrame then lets it run down instead of cutting it.
  if (enable) return;
  isFingerDown = false;
  inputHorizontal = 0;
}

void PlayerInput::OnFingerDown(const Finger& finger) {
  if (!enable || (finger.IsOverUi() && !firstTime)) return;
  firstTime = false;
  if (isFingerDown) return;
  isFingerDown = true;
  fingerID = finger.index;
  startPosition = endPosition = finger.position;
  inputHorizontal = 0;
}

// Other fingers are left out of it, so that one on a booster's button doesn't cancel the steering.
void PlayerInput::OnFingerUpdate(const Finger& finger) {
  if (!isFingerDown || finger.index != fingerID) return;
  endPosition = finger.position;
  // Makes a drag count by its share of the screen's width: 100 pixels on a screen 2160 wide count
  // as 50 and steer by 0.5.
  const float pixelSize = kReferenceWidth / static_cast<float>(World::ScreenSize().x);
  const float offset = (endPosition.x - startPosition.x) * pixelSize;
  inputHorizontal = std::clamp(offset * inputHorizontalScaler, -1.0f, 1.0f);
}

void PlayerInput::OnFingerUp(const Finger& finger) {
  if (finger.index != fingerID) return;
  isFingerDown = false;
  inputHorizontal = 0;
}

void PlayerInput::OnFrame() {
  const float seconds = Time::Delta();
  // At 60 frames a second the anchor closes about 27% of the gap each frame.
  startPosition = Lerp(startPosition, endPosition, speedLerpInput * seconds);
  if (isFingerDown) {
    // At 0.25 a second, full throttle takes 4 seconds. A step may carry the value slightly past 1
    // or below 0 until the next frame sets it right.
    fingerDownValue = fingerDownValue < 1 ? fingerDownValue + fingerDownValueMultiply * seconds : 1;
  } else {
    fingerDownValue = fingerDownValue > 0 ? fingerDownValue - fingerUpValueMultiply * seconds : 0;
  }
}

}  // namespace Ostrel
