/*
 * Drives the game frame by frame in place of a player. Input methods pass events to the game's
 * loop and note where the finger is; RunFrame then ticks the loop, counts the frame, measures it
 * if it is drawn, and sits through an ad that covers the screen. Waits, taps and drags are built
 * on RunFrame, so they share its clock, in which 60 frames are a second however long they take.
 * The finger must be down before it can move, and RunFrame throws once the game has quit.
 */
#include "playtest/session.h"

#include <ostream>

#include "engine/core/log.h"
#include "engine/os/device.h"
#include "engine/render/renderer.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "playtest/targets.h"

namespace Ostrel::Playtest {
namespace {

using Kind = WindowEvent::Kind;

constexpr int kLongestAdFrames = 60 * 60;
constexpr int kScrollFrames = 6;
// Long enough for a scroll view to see that the finger has stopped, so that it doesn't glide on.
constexpr float kScrollRestSeconds = 0.25f;

LaunchOptions OnVirtualClock(LaunchOptions options) {
  if (!options.now) options.now = Clock().Now();
  return options;
}

}  // namespace

// The random stream is seeded with the complement of the game's seed, so the two seeds differ, yet
// a run can be repeated. It is declared before the game, and so reads the seed before options is
// moved from.
Session::Session(LaunchOptions options, bool render, std::ostream& out)
    : random(~options.seed),
      out(out),
      render(render),
      startedAt(SteadySeconds()),
      game(OnVirtualClock(std::move(options))) {
  if (render) OpenWindow();
  Renderer::Get().SetDrawing(render);
  Device::Get().onOpenUrl.AddListener([](const std::string& url) { Log::Info("Opening {}", url); });
  // The session outlives its game, and so the store.
  Device::Get().store.onSaveFailed.AddListener(Action<const Path&, std::error_code>::Unowned(
      [this](const Path& file, std::error_code error) {
        if (!failedSave) {
          failedSave = fmt::format("Cannot save {}: {}", file.native(), error.message());
        }
      }));
}

void Session::RunFrame() {
  if (HasQuit()) throw Failure("the game has quit");
  const bool measured = render && !game.loop.IsInBackground();
  const double start = measured ? SteadySeconds() : 0;
  Tick();
  ++frames;
  if (measured) {
    gpu::Finish();
    meter.Add(SteadySeconds() - start, gpu::Counts());
  }
  Device::Get().web.WaitForNewRequests(webPatience);
  // This comes after the count, and WatchAd uses Tick, so an ad adds nothing to Seconds.
  if (watchesAds && Device::Get().IsCovered() && !game.loop.IsInBackground()) WatchAd();
}

void Session::Wait(float seconds) {
  // Rounded to whole frames: 0.25 s is 15 of them, and 0.008 s is none.
  for (long left = std::lround(seconds * 60.0); left > 0; --left) RunFrame();
}

bool Session::WaitUntil(const std::function<bool()>& condition, float timeOut) {
  const double deadline = Seconds() + timeOut;
  // Tested before a frame runs, so a time-out of 0 still gives the condition one chance.
  while (!condition()) {
    if (Seconds() >= deadline) return false;
    RunFrame();
  }
  return true;
}

Object& Session::WaitFor(std::string_view target, float timeOut) {
  Object* found = nullptr;
  if (!WaitUntil([&] { return (found = FindTarget(target)) != nullptr; }, timeOut)) {
    throw Failure(fmt::format("{} is not active after {} s", target, timeOut));
  }
  return *found;
}

void Session::Press(Vec2 place) {
  Release();
  finger = place;
  Send(Kind::FingerDown, place);
}

void Session::Move(Vec2 place) {
  if (!finger) throw Failure("no finger is down");
  finger = place;
  Send(Kind::FingerMove, place);
}

void Session::Release() {
  // The exchange clears the finger as it reads it, so a second Release sends nothing.
  if (finger) Send(Kind::FingerUp, *std::exchange(finger, std::nullopt));
}

void Session::Type(const std::string& text) {
  if (!ui::Interface::Get().FocusedField()) throw Failure("no field has the focus");
  game.loop.Handle({.kind = Kind::Text, .text = text});
}

void Session::TapAt(Vec2 place) {
  Press(place);
  RunFrame();
  Release();
  RunFrame();
}

// The finger stays down at the end, for the caller to release. With 4 frames it moves to 1/4, 2/4,
// 3/4 and 4/4 of the way; with 0 it stays at the start.
void Session::Drag(Vec2 from, Vec2 to, int frameCount) {
  Press(from);
  RunFrame();
  for (int frame = 1; frame <= frameCount; ++frame) {
    Move(Mix(from, to, static_cast<float>(frame) / static_cast<float>(frameCount)));
    RunFrame();
  }
}

void Session::Tap(std::string_view target, float timeOut) {
  const double deadline = Seconds() + timeOut;
  while (true) {
    // Looked up anew in each pass, as the frames in between may have removed the object.
    const Object* object = FindTarget(target);
    if (object && ui::IsReachable(*object)) return TapAt(CentreOf(*object));
    if (Seconds() >= deadline) {
      const char* state = object ? "out of a finger's reach" : "not active";
      throw Failure(fmt::format("{} is {} after {} s", target, state, timeOut));
    }
    if (!object || !ScrollTowards(*object)) RunFrame();
  }
}

// One swipe on a scroll view above the object, if one would bring it nearer the middle.
bool Session::ScrollTowards(const Object& object) {
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    const auto* view = above->Get<ui::ScrollView>();
    if (!view || !ui::IsReachable(*above)) continue;

    const int axis = view->direction == ui::ScrollView::Direction::Horizontal ? 0 : 1;
    const float length = (ui::ScreenBoxOf(*above).Size() / Vec2(World::ScreenSize()))[axis];
    const Vec2 middle = CentreOf(*above);
    const float away = (CentreOf(object) - middle)[axis];
    const float room = away > 0 ? view->MaxOffset() - view->Offset() : view->Offset();
    // A view is passed over if the object lies within a quarter of its length from its middle, or
    // if it has no room left that way; one further out may still help.
    if (std::abs(away) < length / 4 || room < 1) continue;

    Vec2 end = middle;
    // The finger goes against the object's offset, to pull the content towards the middle. In a
    // view 0.6 long, an object 0.5 below the middle is clamped to 0.3, so the finger moves 0.3 up
    // and another swipe must do the rest.
    end[axis] -= std::clamp(away, -length / 2, length / 2);
    Drag(middle, end, kScrollFrames);
    Wait(kScrollRestSeconds);
    Release();
    RunFrame();
    return true;
  }
  return false;
}

void Session::SetInBackground(bool background) {
  Send(background ? Kind::FocusLost : Kind::Shown);
  Send(background ? Kind::Hidden : Kind::FocusGained);
  // No FingerUp is sent for it, and Move throws until the next Press.
  finger.reset();
  CheckFaults();
}

void Session::Shot(const Path& file) {
  OpenWindow();
  Renderer::Get().SetDrawing(true);
  game.world.Redraw();
  Renderer::Get().SetDrawing(render);
  CheckFaults();
  if (!gpu::ReadScreen().SavePng(file)) {
    // Nothing is wrong with the game, so it quits as a player would, keeping what came before.
    Send(Kind::Quit);
    throw Failure("cannot write " + file.native());
  }
}

// Flushed, so that a program reading the pipe sees each line as it is printed.
void Session::Print(std::string_view line) { out << line << '\n' << std::flush; }

void Session::Finish() {
  Send(Kind::Quit);
  CheckFaults();
  Print(fmt::format("done frames={} game_seconds={:.1f} wall_seconds={:.2f}", frames, Seconds(),
                    SteadySeconds() - startedAt));
}

void Session::Tick() {
  game.loop.Tick(kFrameSeconds);
  CheckFaults();
}

void Session::WatchAd() {
  const Object* card = FindTarget("AdCard");
  Print("ad " + (card ? card->tag : "unknown"));

  Renderer::Get().SetDrawing(false);
  // Ticks directly, as RunFrame would count these frames and call WatchAd again. The limit of 3600
  // ticks is a minute at 60 Hz.
  for (int frame = 0; Device::Get().IsCovered(); ++frame) {
    if (frame == kLongestAdFrames) throw Failure("the ad cannot be closed");
    const Object* close = FindTarget("AdCard/ButtonClose");
    if (close && ui::IsReachable(*close)) {
      Send(Kind::FingerDown, CentreOf(*close));
      Send(Kind::FingerUp, CentreOf(*close));
    }
    Tick();
  }
  Renderer::Get().SetDrawing(render);
  // The ad took the finger away, and a player would put it back.
  if (finger) Send(Kind::FingerDown, *finger);
}

void Session::Send(Kind kind, Vec2 place) {
  // Places count y from the top and the loop from the bottom: on a screen of 1000 by 2000, (0.5,
  // 0.25) becomes (500, 1500).
  game.loop.Handle({kind, 0, Vec2(place.x, 1 - place.y) * Vec2(World::ScreenSize())});
}

void Session::OpenWindow() {
  if (!window) window.emplace(Window::Settings{.size = World::ScreenSize(), .offscreen = true});
}

void Session::CheckFaults() {
  if (std::exchange(knownFaults, game.world.FaultCount()) != knownFaults) {
    throw Failure("an exception came out of a hook; see the log above");
  }
}

}  // namespace Ostrel::Playtest
