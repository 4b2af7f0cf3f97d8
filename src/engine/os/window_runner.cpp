#include "engine/os/window_runner.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/device.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/screen_wait.h"
#include "engine/render/renderer.h"

namespace Ostrel {
namespace {

// Run without a pause between them: enough to get through a boot scene to something worth seeing.
constexpr int kStartUpFrames = 4;
constexpr float kBackgroundNapSeconds = 0.25f;

gpu::Area ToArea(const PictureArea& area) {
  return {area.corner.x, area.corner.y, area.size.x, area.size.y};
}

void PreparePicture(const Window& window) {
  const PictureArea picture = window.Picture();
  if (picture.size != window.Size()) {
    gpu::SetScreenArea(ToArea({.size = window.Size()}));
    gpu::DrawOnScreen([] {
      gpu::BindScreen();
      gpu::ClearColor(kBlack);
    });
  }
  gpu::SetScreenArea(ToArea(picture));
  World::Current().SetScreenSize(picture.size);
}

}  // namespace

WindowRunner::WindowRunner(Window& window, MainLoop& loop)
    : window(window), loop(loop), lastTick(SteadySeconds()), nextFrameDue(lastTick) {
  Renderer::Get().SetDrawing(true);
  Device::Get().onOpenUrl.AddListener({*this, &OpenInSystem});
  window.OnDisplayLost([&loop] { loop.Handle({WindowEvent::Kind::Quit}); });
}

WindowRunner::~WindowRunner() { window.OnDisplayLost(nullptr); }

void WindowRunner::Run() {
  for (int frame = 0; frame < kStartUpFrames; ++frame) RunFrame();
  Log::Info("On screen {:.2f} s after launch", SecondsSinceLaunch());
  // Only now, since finding the devices can take a while.
  StartSoundAndVibration();
  while (!loop.HasQuit()) {
    WaitForNextFrame();
    RunFrame();
  }
}

void WindowRunner::RunFrame() {
  // Before the events, so that time spent away has passed by the time the game comes back.
  const double now = SteadySeconds();
  auto seconds = static_cast<float>(now - std::exchange(lastTick, now));
  if (loop.IsInBackground()) loop.Tick(std::exchange(seconds, 0.0f));

  while (const std::optional<WindowEvent> event = window.NextEvent()) loop.Handle(*event);
  if (loop.HasQuit() || loop.IsInBackground()) return;

  PreparePicture(window);
  loop.Tick(seconds);
  window.Present();
  FollowDevice();
}

void WindowRunner::FollowDevice() {
  const Device& device = Device::Get();
  window.KeepScreenAwake(!device.screenSleeps);
  window.AcceptTyping(Input::Get().wantsTyping);
  if (device.verticalSync != std::exchange(verticalSync, device.verticalSync)) {
    window.SetVerticalSync(verticalSync);
  }
}

void WindowRunner::StartSoundAndVibration() {
  World::Use<Audio>().OpenSpeaker();
  vibrator.emplace();
  Device::Get().onVibrate.AddListener({*this, [this](int length) { vibrator->Vibrate(length); }});
}

void WindowRunner::WaitForNextFrame() {
  if (loop.IsInBackground()) return window.WaitForEvent(kBackgroundNapSeconds);
  const int rate = Device::Get().targetFrameRate;
  const double now = SteadySeconds();
  // A late frame moves the beat on, and is not made up for with a burst.
  nextFrameDue = std::max(now, nextFrameDue + (rate > 0 ? 1.0 / rate : 0));
  std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameDue - now));
}

}  // namespace Ostrel
