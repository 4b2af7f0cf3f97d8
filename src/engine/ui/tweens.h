#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

// Tweens of the interface. Each belongs to the object of what it changes.
namespace Ostrel::Tweens {

Tween Fade(ui::AlphaGroup& group, float alpha, float seconds);
Tween Fade(ui::Graphic& graphic, float alpha, float seconds);
Tween Tint(ui::Graphic& graphic, const Color& to, float seconds);
Tween Fill(ui::Image& image, float to, float seconds);
Tween Size(ui::Rect& rect, Vec2 to, float seconds);
Tween MoveAnchored(ui::Rect& rect, Vec2 to, float seconds);
// These leave the other axis to whoever else moves it.
Tween MoveAnchoredX(ui::Rect& rect, float to, float seconds);
Tween MoveAnchoredY(ui::Rect& rect, float to, float seconds);

}  // namespace Ostrel::Tweens
