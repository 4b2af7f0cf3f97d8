#pragma once

#include "engine/ui/builder.h"

// Idle motion that plays, on real time, whenever its object is active. Each returns the builder it
// was given. A button scales itself when pressed, so pulse a wrapper round it instead.
namespace Ostrel {

// Clockwise.
ui::Builder Spinning(ui::Builder part, float secondsPerTurn);
ui::Builder Pulsing(ui::Builder part, float scale = 1.08f, float seconds = 0.6f);
// Tips from side to side, as a gift that wants opening.
ui::Builder Rocking(ui::Builder part, float degrees = 6, float seconds = 0.35f);
// Grows from nothing with a little overshoot.
ui::Builder PoppingIn(ui::Builder part, float delay = 0);

}  // namespace Ostrel
