#pragma once

#include "race/flow/game_play.h"

namespace Ostrel::Playtest {

// Steers as an attentive player would. It looks at the race but touches nothing in it: all it gives
// is where to move the finger.
class Driver {
 public:
  // How far to the right the finger should go in this frame, in widths of the screen.
  float NextMove(const GamePlay& race);

 private:
  void ChooseLane(const GamePlay& race, float offset);

  // Both from the road's center, to the right.
  float lane = 0;
  float lastOffset = 0;
  int frame = 0;
};

}  // namespace Ostrel::Playtest
