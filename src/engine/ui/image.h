#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/ui/element.h"

namespace Ostrel {
class Texture;
}

namespace Ostrel::ui {

struct Sprite;

// Shows a sprite, a texture or, until it is given either, its plain colour.
class Image final : public Graphic {
 public:
  enum class Fit {
    // A sliced sprite keeps its borders, shrinking them only where they would not fit.
    Stretch,
    // In its own proportions, as large as fits.
    Inside,
    // In its own proportions, filling the rectangle and cut off at its edges.
    Cover,
  };

  enum class FillMode { FromLeft, FromBottom, ClockwiseFromBottom, ClockwiseFromTop };

  // An empty name shows nothing.
  void SetSprite(std::string_view name);
  std::string_view SpriteName() const;
  void SetTexture(std::shared_ptr<const Texture> value);
  // Gives the rectangle the sprite's own size.
  void SetNaturalSize();

  void Paint(Painter& painter, const Box& box) override;

  Fit fit = Fit::Stretch;
  // How much of it shows, from 0 to 1. A sliced bar keeps its rounded end.
  float fill = 1;
  FillMode fillMode = FillMode::FromLeft;
  // Without its hues, as for something locked.
  bool grey = false;
  // Adds its light to what is behind, as for a glow.
  bool additive = false;
  // Shades from `color` at the top to this.
  std::optional<Color> bottomColor;

 private:
  Vec2 NaturalSize() const;
  Box FittedIn(const Box& box) const;

  const Sprite* sprite = nullptr;
  std::shared_ptr<const Texture> texture;
};

// Covers the whole screen in its colour but for the ellipse that fits its rectangle. Moving and
// scaling the object move and scale the hole. It takes no touches.
class Hole final : public Graphic {
 public:
  void Paint(Painter& painter, const Box& box) override;

  // The share of the radius over which the edge fades, half inside and half outside.
  float softness = 0.3f;
};

}  // namespace Ostrel::ui
