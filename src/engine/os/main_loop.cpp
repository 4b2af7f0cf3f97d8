/*
 * Feeds window events to the input and the world, and turns passing time into frames. Handle and
 * Tick share the background, pause and quit flags, and both do nothing once the game has quit.
 * RefreshPause works out the pause from the background and the device's cover, and passes on
 * changes alone.
 */
#include "engine/os/main_loop.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/os/device.h"

namespace Ostrel {

void MainLoop::Handle(const WindowEvent& event) {
  using enum WindowEvent::Kind;
  if (hasQuit) return;
  Input& input = Input::Get();
  switch (event.kind) {
    case FingerDown:
      // A press in the background is dropped, while moves and lifts still pass, so a finger
      // already down can come up.
      if (!inBackground) input.PushFingerDown(event.finger, event.position);
      return;
    case FingerMove:
      return input.PushFingerMove(event.finger, event.position);
    case FingerUp:
      return input.PushFingerUp(event.finger, event.position);
    case Text:
      return input.PushText(event.text);
    case KeyDown:
      return input.PushKey(event.key);
    case KeyUp:
      return input.PushKeyUp(event.key);
    case FocusGained:
      return world.NotifyFocus(true);
    case FocusLost:
      // The button may well come up over another window.
      input.PushCancel();
      return world.NotifyFocus(false);
    case Hidden:
    case Shown:
      inBackground = event.kind == Hidden;
      return RefreshPause();
    case Quit:
      return End();
  }
}

void MainLoop::Tick(float seconds) {
  if (hasQuit) return;
  Device& device = Device::Get();
  device.clock.Advance(seconds);
  RefreshPause();
  if (!paused) {
    world.RunFrame(seconds);
  } else {
    world.PassRealTime(seconds);
    if (!inBackground) {
      Guarded(nullptr, [&] { device.cover(seconds); });
      world.RunInterfaceFrame();
    }
  }
  // The frame may have put up or taken away a cover, so the pause is worked out again.
  RefreshPause();
  if (device.IsQuitRequested()) End();
}

void MainLoop::RefreshPause() {
  const bool pause = inBackground || Device::Get().IsCovered();
  // The exchange stores the new state and gives the old, so a second Hidden in a row stops here.
  if (pause == std::exchange(paused, pause)) return;
  if (paused) Input::Get().PushCancel();
  World::Use<Audio>().SetPaused(paused);
  world.NotifyPause(paused);
}

void MainLoop::End() {
  hasQuit = true;
  world.NotifyQuit();
}

}  // namespace Ostrel
