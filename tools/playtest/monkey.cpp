/*
 * Plays at random by drawing acts from a weighted table and performing them on the session. The
 * choices come from session.random, so equal draws in an equal game state lead to the same acts.
 * The acts run their own frames, so Monkey adds none between them.
 */
#include "playtest/monkey.h"

#include "engine/ui/interface.h"
#include "playtest/targets.h"

namespace Ostrel::Playtest {
namespace {

Vec2 Anywhere(Random& random) { return Vec2{random.Value(), random.Value()}; }

void TapAnywhere(Session& session) { session.TapAt(Anywhere(session.random)); }

void TapButton(Session& session) {
  std::vector<const Object*> buttons = ActiveButtons();
  // An unreachable button is struck off and the draw repeated, so the loop ends at a hit or an
  // empty list.
  while (!buttons.empty()) {
    const auto drawn = buttons.begin() + session.random.Range(0, static_cast<int>(buttons.size()));
    if (ui::IsReachable(**drawn)) return session.TapAt(CentreOf(**drawn));
    buttons.erase(drawn);
  }
  TapAnywhere(session);
}

void DragFor(Session& session, int frames) {
  const Vec2 from = Anywhere(session.random);
  session.Drag(from, Anywhere(session.random), frames);
  session.Release();
  session.RunFrame();
}

void Flick(Session& session) { DragFor(session, session.random.Range(1, 12)); }

// Long enough to get somewhere in a race.
void Hold(Session& session) { DragFor(session, session.random.Range(30, 300)); }

void TypeSomething(Session& session) {
  constexpr std::array kTexts = {"7", "-", "99999999999", "Ada", " ", "Zoë", "車", "{0}", "<b>"};
  // Session::Type throws when no field has the focus, so the act becomes a tap, which may give one
  // the focus.
  if (!ui::Interface::Get().FocusedField()) return TapButton(session);
  session.Type(kTexts.at(session.random.Range(0, static_cast<int>(kTexts.size()))));
  session.RunFrame();
}

void Linger(Session& session) { session.Wait(session.random.Range(0.0f, 1.5f)); }

// Sometimes for long enough to earn an ad break.
void Leave(Session& session) {
  session.SetInBackground(true);
  session.Wait(session.random.Range(0, 4) == 0 ? 100 : 1);
  session.SetInBackground(false);
  session.RunFrame();
}

// The percentages add up to 100, so a roll from 0 to 99 picks one act: 50 less 45 leaves 5, and 5
// less 14 is negative, so TapAnywhere runs.
constexpr struct {
  int percent;
  void (*act)(Session&);
} kActs[] = {{45, TapButton},    {14, TapAnywhere}, {10, Flick}, {7, Hold},
             {3, TypeSomething}, {20, Linger},      {1, Leave}};

}  // namespace

void Monkey(Session& session, long acts) {
  for (long i = 0; i < acts; ++i) {
    int roll = session.random.Range(0, 100);
    for (const auto& [percent, act] : kActs) {
      roll -= percent;
      if (roll >= 0) continue;
      act(session);
      break;
    }
  }
}

}  // namespace Ostrel::Playtest
