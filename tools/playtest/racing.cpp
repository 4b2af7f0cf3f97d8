/*
 * Gets the game into a race, through it and back to the home screen, by touch alone. Drive waits
 * for the start area, hands its centre to DriveToTheEnd as the finger's place and prints the
 * report. GoHome taps its way out of what is open and calls DriveToTheEnd itself if it lands in a
 * running race. Time here is the session's virtual time, so the limits don't depend on how fast
 * the machine is.
 */
#include "playtest/racing.h"

#include <fmt/core.h>

#include "engine/ui/interface.h"
#include "race/car/car_player.h"
#include "playtest/driver.h"
#include "playtest/targets.h"

namespace Ostrel::Playtest {
namespace {

constexpr char kStartArea[] = "PopupMainMenu/ButtonTapToStart";
constexpr char kHud[] = "PopupGamePlay";
// The #2 passes over two matches and takes the third, depth first.
constexpr char kHomeTab[] = "PopupMenuSelect/ButtonClick#2";

constexpr float kLongestRace = 300;

constexpr float kLongestWayHome = 120;
constexpr float kQuietSeconds = 2;
constexpr float kSecondsBetweenTaps = 0.25f;
// Some screens show their way out only after a while.
constexpr float kPatience = 15;
constexpr std::array kWaysOut{"ButtonLater_1", "ButtonLater_2",       "ButtonLoseIt",
                              "ButtonClose",   "ButtonTapToContinue", "ButtonBackToStorage"};

const Object* Reachable(std::string_view target) {
  const Object* object = FindTarget(target);
  return object && ui::IsReachable(*object) ? object : nullptr;
}

struct RaceReport {
  double seconds = 0;
  int deaths = 0;
};

RaceReport DriveToTheEnd(Session& session, Steering steering, Vec2 finger) {
  const Ref<GamePlay> race = GamePlay::Instance;
  // The finger goes down before the wait: when Drive calls, this touch on the start area is what
  // brings up the HUD.
  Driver driver(session, finger);
  const Ref<Object> hud = session.WaitFor(kHud, 1);
  const double start = session.Seconds();
  RaceReport report;
  for (bool wasDead = false; hud && hud->IsActiveInHierarchy(); session.RunFrame()) {
    if (session.Seconds() - start > kLongestRace) {
      throw Failure(fmt::format("the race is not over after {} s", kLongestRace));
    }
    const CarPlayer& car = *race->carPlayer;
    // The time stops at the finish, though the loop goes on until the HUD closes.
    if (!car.HasFinished()) report.seconds = session.Seconds() - start;
    // Counts the change into reviving, so a revival that lasts 90 frames is one death, not 90.
    if (car.IsReviving() && !wasDead) ++report.deaths;
    wasDead = car.IsReviving();
    if (steering == Steering::RoundTraps) driver.Steer();
  }
  session.Release();
  return report;
}

const Object* WayOut() {
  const std::vector<const Object*> buttons = ActiveButtons();
  // The order of kWaysOut decides, not that of the screen: a reachable ButtonLater_1 is taken
  // before a ButtonClose wherever the two stand.
  for (const char* name : kWaysOut) {
    for (const Object* button : buttons) {
      if (button->name == name && ui::IsReachable(*button)) return button;
    }
  }
  // A gift has no way out but to take it.
  for (const char* gift : {"PopupFreeBoosterPack/ButtonFree", "PopupGacha/ButtonClickFree"}) {
    if (const Object* button = Reachable(gift)) return button;
  }
  return FindTarget("PopupMainMenu") ? nullptr : Reachable(kHomeTab);
}

// For a screen that cannot be declined, such as a step of the tutorial.
const Object* AnyButton(Random& random) {
  std::vector<const Object*> buttons = ActiveButtons();
  std::erase_if(buttons, [](const Object* button) { return !ui::IsReachable(*button); });
  return buttons.empty() ? nullptr : buttons[random.Range(0, static_cast<int>(buttons.size()))];
}

// The way out of what is open, or any button at all once the player is stuck.
const Object* NextTap(bool isStuck, Random& random) {
  if (const Object* out = WayOut()) return out;
  return isStuck ? AnyButton(random) : nullptr;
}

}  // namespace

void Drive(Session& session, Steering steering) {
  const Object* startArea = nullptr;
  if (!session.WaitUntil([&] { return (startArea = Reachable(kStartArea)) != nullptr; },
                         Session::kDefaultTimeOut)) {
    throw Failure("the start area takes no touch");
  }
  const int level = GamePlay::Instance->level;
  const Vec2 finger = CentreOf(*startArea);
  // Reset here, so that the summary covers the race and not the menus before it.
  session.meter.Reset();
  const RaceReport report = DriveToTheEnd(session, steering, finger);
  session.Print(fmt::format("race level={} place={} seconds={:.1f} deaths={}{}", level,
                            GamePlay::Instance->carPlayer->rankInfo->rank, report.seconds,
                            report.deaths, session.meter.Summary()));
}

void GoHome(Session& session) {
  session.Release();
  double deadline = session.Seconds() + kLongestWayHome;
  double lastTap = session.Seconds(), lastBusy = session.Seconds();
  // Home counts once the start area has stayed reachable for 2 s, about eight checks 0.25 s apart.
  // A single check could catch it just before a popup opens over it.
  while (session.Seconds() - lastBusy < kQuietSeconds) {
    session.Wait(kSecondsBetweenTaps);
    if (Reachable(kStartArea)) continue;
    if (session.Seconds() > deadline) throw Failure("there is no way home");

    const bool isStuck = session.Seconds() - lastTap > kPatience || FindTarget("PopupTutorial");
    if (FindTarget(kHud) && !GamePlay::Instance->gameOver && Time::Scale() > 0) {
      DriveToTheEnd(session, Steering::RoundTraps, Driver::kRestingFinger);
      lastTap = session.Seconds();
      // A race may take up to 300 s, more than the 120 s allowed for the way home, so the
      // allowance starts afresh.
      deadline = lastTap + kLongestWayHome;
    } else if (const Object* out = NextTap(isStuck, session.random)) {
      session.TapAt(CentreOf(*out));
      lastTap = session.Seconds();
    }
    lastBusy = session.Seconds();
  }
}

}  // namespace Ostrel::Playtest
