/*
 * Turns an image's settings into one Brush for the painter: the fitted box places the picture,
 * while the window or the sweep limits how much of it shows. A texture goes before a sprite, and
 * plain colour is drawn only with neither.
 */
#include "engine/ui/image.h"

#include "engine/render/gpu/texture.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/sprite.h"

namespace Ostrel::ui {

void Image::SetSprite(std::string_view name) {
  sprite = &Sprite::Named(name);
  texture = nullptr;
}

std::string_view Image::SpriteName() const { return sprite ? sprite->name : std::string_view(); }

void Image::SetTexture(std::shared_ptr<const Texture> value) {
  // Must come first, since SetSprite also drops the texture.
  SetSprite("");
  texture = std::move(value);
}

void Image::SetNaturalSize() {
  if (NaturalSize() != Vec2(0)) GetRect().SetSize(NaturalSize());
}

Vec2 Image::NaturalSize() const {
  if (texture) return Vec2(texture->Width(), texture->Height());
  return sprite ? sprite->size : Vec2(0);
}

Box Image::FittedIn(const Box& box) const {
  const Vec2 natural = NaturalSize();
  if (fit == Fit::Stretch || natural == Vec2(0)) return box;
  const Vec2 ratio = box.Size() / natural;
  // A 50 by 50 picture in a 200 by 100 box has ratios 4 and 2: Inside takes 2 and gives 100 by
  // 100, Cover takes 4 and gives 200 by 200, which the window in Paint cuts back.
  const float scale = fit == Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return {box.Centre() - natural * scale / 2.0f, box.Centre() + natural * scale / 2.0f};
}

void Image::Paint(Painter& painter, const Box& box) {
  if (box.IsEmpty() || !(fill > 0) || (sprite && !sprite->Exists() && !texture)) return;
  Brush brush{.top = color, .bottom = bottomColor.value_or(color), .additive = additive};
  brush.box = FittedIn(box);
  brush.window = brush.box.Within(box);
  const bool sliced = sprite && sprite->IsSliced() && fit == Fit::Stretch;

  if (fill < 1 && (fillMode == FillMode::FromLeft || fillMode == FillMode::FromBottom)) {
    const int axis = fillMode == FillMode::FromLeft ? 0 : 1;
    brush.window.max[axis] = Mix(brush.window.min[axis], brush.window.max[axis], fill);
    // Laid out anew in the shortened box, a sliced sprite still shows its far border. Other
    // pictures keep their box and are cut by the window.
    if (sliced) brush.box = brush.window;
  } else if (fill < 1) {
    brush.sweepStart = fillMode == FillMode::ClockwiseFromBottom ? 180 : 0;
    brush.sweep = 360 * fill;
  }

  if (texture) return painter.DrawTexture(texture, brush);
  if (sprite) return painter.DrawSprite(*sprite, brush, {.sliced = sliced, .grey = grey});
  painter.DrawColor(brush);
}

void Hole::Paint(Painter& painter, const Box& box) { painter.DrawHole(box, softness, color); }

}  // namespace Ostrel::ui
