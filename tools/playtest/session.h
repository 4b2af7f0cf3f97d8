#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "app/game.h"
#include "playtest/frame_meter.h"

namespace Ostrel::Playtest {

// A command could not do what it was asked.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The real game on a virtual 60 Hz clock, and one finger to play it with. Places are fractions of
// the screen from its top left. Whatever lets time pass throws Failure when a hook throws.
class Session {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;
  static constexpr float kDefaultTimeOut = 30;

  // Draws every frame if `render`, and otherwise only for a shot.
  Session(LaunchOptions options, bool render, std::ostream& out);

  // One frame of the game, and then any ad that it has opened.
  void RunFrame();
  void Wait(float seconds);
  // False if it still doesn't hold after `timeOut` seconds.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float timeOut);
  // For a target to be active; see targets.h.
  Object& WaitFor(std::string_view target, float timeOut = kDefaultTimeOut);

  // These take no time: the game hears of them in its next frame.
  void Press(Vec2 place);
  void Move(Vec2 place);
  void Release();
  void Type(const std::string& text);

  void TapAt(Vec2 place);
  void Drag(Vec2 from, Vec2 to, int frames);
  // Waits until a finger would reach the target, scrolling to it if need be.
  void Tap(std::string_view target, float timeOut = kDefaultTimeOut);

  void SetInBackground(bool background);
  void Shot(const Path& file);
  void Print(std::string_view line);
  // Quits the game, unless it has quit by itself, and prints the totals.
  void Finish();

  bool HasQuit() const { return game.loop.HasQuit(); }
  // Why the game's first save that failed did, if one has.
  const std::optional<std::string>& FailedSave() const { return failedSave; }
  // Of the virtual clock, ads not counted.
  double Seconds() const { return static_cast<double>(frames) / 60; }

  FrameMeter meter;
  // For the player's own choices, so that they don't disturb the game's.
  Random random;
  // When off, an ad stays up until the script closes it.
  bool watchesAds = true;
  // The wall time that a new web request gets before the next frame.
  double webPatience = 2;

 private:
  void Tick();
  void WatchAd();
  bool ScrollTowards(const Object& object);
  void Send(WindowEvent::Kind kind, Vec2 place = {});
  void OpenWindow();
  void CheckFaults();

  std::ostream& out;
  bool render;
  double startedAt;
  std::optional<Window> window;
  // Before the game, which may save as it ends.
  std::optional<std::string> failedSave;
  Game game;
  std::optional<Vec2> finger;
  long frames = 0;
  int knownFaults = 0;
};

}  // namespace Ostrel::Playtest
