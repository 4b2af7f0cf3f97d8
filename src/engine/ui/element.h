#pragma once

#include "engine/ui/rect.h"

namespace Ostrel::ui {

class Painter;

// What an object has gathered from all above it by the time it is drawn or touched.
struct Look {
  // From the object's own units to pixels.
  Affine toScreen;
  // In pixels.
  Box clip;
  Color tint = kWhite;
  // Pixels to a unit on its canvas.
  float density = 1;
  bool takesTouch = true;
};

// A component that takes part in drawing the interface. Its object needs a Rect.
class Element : public Component {
 public:
  Rect& GetRect() const { return Rect::Of(GetObject()); }

  // Changes how its object, and all below it, are drawn and touched.
  virtual void Affect(Look& /*look*/) const {}
  virtual void Paint(Painter& /*painter*/, const Box& /*box*/) {}
};

// An element that draws in one colour.
class Graphic : public Element {
 public:
  Color color = kWhite;
};

// Fades everything below it as one.
class AlphaGroup final : public Element {
 public:
  void Affect(Look& look) const override {
    look.tint.a *= Clamp01(alpha);
    look.takesTouch &= takesTouch;
  }

  float alpha = 1;
  // When false, fingers pass through everything below it.
  bool takesTouch = true;
};

// Nothing below it is drawn or touched outside its rectangle.
class Clip final : public Element {
 public:
  void Affect(Look& look) const override {
    look.clip = look.clip.Within(look.toScreen.Bounds(GetRect().LocalBox()));
  }
};

}  // namespace Ostrel::ui
