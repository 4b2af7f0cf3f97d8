/*
 * Undoes the object's placement on screen; without a look, a default point comes back.
 */
#include "engine/ui/control.h"

#include "engine/ui/walk.h"

namespace Ostrel::ui {

Vec2 Control::ToLocal(Vec2 point) const {
  const std::optional<Look> look = LookOf(GetObject());
  return look ? look->toScreen.Inverse(point) : Vec2();
}

}  // namespace Ostrel::ui
