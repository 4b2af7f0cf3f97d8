#pragma once

#include "engine/ui/interface.h"

// Real touches on the current world. Each call runs the frames it needs, at 60 a second.
namespace Ostrel::Touch {

void Press(Vec2 point, int finger = 0);
void Move(Vec2 point, int finger = 0);
void Release(Vec2 point, int finger = 0);
void Tap(Vec2 point);
// At its centre, whatever may lie over it.
void Tap(const Object& object);
// Moves evenly over `frames`, and leaves the finger down.
void Drag(Vec2 from, Vec2 to, int frames = 10);

inline Vec2 CentreOf(const Object& object) { return ui::ScreenBoxOf(object).Centre(); }

}  // namespace Ostrel::Touch
