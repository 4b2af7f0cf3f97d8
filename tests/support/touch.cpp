/*
 * Pushes finger events into the input and runs one frame of the current world after each, so that
 * a press and its release never fall into the same frame.
 */
#include "support/touch.h"

namespace Ostrel::Touch {
namespace {

void RunFrame() { World::Current().RunFrame(1.0f / 60); }

}  // namespace

void Press(Vec2 point, int finger) {
  Input::Get().PushFingerDown(finger, point);
  RunFrame();
}

void Move(Vec2 point, int finger) {
  Input::Get().PushFingerMove(finger, point);
  RunFrame();
}

void Release(Vec2 point, int finger) {
  Input::Get().PushFingerUp(finger, point);
  RunFrame();
}

void Tap(Vec2 point) {
  Press(point);
  Release(point);
}

void Tap(const Object& object) { Tap(CentreOf(object)); }

// With 10 frames the first move covers a tenth of the way and the last lands exactly on `to`. The
// press adds a frame of its own.
void Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  for (int i = 1; i <= frames; ++i) {
    Move(Mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  }
}

}  // namespace Ostrel::Touch
