#pragma once

#include "race/flow/game_play.h"
#include "playtest/session.h"

namespace Ostrel::Playtest {

// Steers as an attentive player would. It looks at the race, but acts by its finger alone.
class Driver {
 public:
  // Clear of the HUD's buttons.
  static constexpr Vec2 kRestingFinger{0.5f, 0.62f};

  // Puts the finger down, to stay.
  explicit Driver(Session& session, Vec2 finger = kRestingFinger);

  // Once a frame.
  void Steer();

 private:
  // How far to the right the finger should go in this frame, in widths of the screen.
  float NextMove(const GamePlay& race);
  void ChooseLane(const GamePlay& race, float offset);

  Session& session;
  Vec2 finger;
  // Both from the road's center, to the right.
  float lane = 0;
  float lastOffset = 0;
  int frame = 0;
};

}  // namespace Ostrel::Playtest
