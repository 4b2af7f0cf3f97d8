#pragma once

#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/batcher.h"
#include "engine/ui/element.h"
#include "engine/ui/text/text_layout.h"

namespace Ostrel::ui {

// Where and how a picture is put down, in its object's units.
struct Brush {
  Box box;
  // Only what lies in here shows.
  Box window;
  // Only the sector this many degrees clockwise from `sweepStart` shows, 0 being straight up.
  float sweep = 360;
  float sweepStart = 0;
  Color top;
  Color bottom;
  bool additive = false;
};

struct SpriteOptions {
  bool sliced = false;
  bool grey = false;
};

// One pass over a text: its shadow, its outline or its face.
struct Ink {
  Color color;
  float spread = 0;
  Vec2 offset;
  bool usesMarkup = false;
};

// Turns the elements' drawing into triangles. Clipping is done here, so it never splits a draw.
class Painter {
 public:
  // Outside `usableArea` lies only what is opaque, such as a banner. `now` is in seconds of real
  // time.
  void Begin(Vec2i screenSize, const Box& usableArea, double now);
  // False if the frame must be painted once more from Begin.
  bool IsComplete() const { return !atlas.IsIncomplete(); }
  // Whether something opaque fills the screen, so that nothing behind the interface can be seen.
  bool CoversScreen() const { return coversScreen; }
  void Submit();

  // Holds for all the calls below.
  void SetLook(const Look& value) { look = value; }
  bool CanShow(const Box& box) const;

  void DrawColor(const Brush& brush);
  void DrawSprite(const Sprite& sprite, const Brush& brush, SpriteOptions options);
  void DrawTexture(const TexturePtr& texture, const Brush& brush);
  void DrawText(const TextLayout& text, const Ink& ink);
  void DrawHole(const Box& box, float softness, const Color& color);

 private:
  // Pixels to a unit that pictures are prepared for. It ignores an object that shrinks or pulses.
  float Detail() const;
  bool IsOnPixelGrid() const;
  Color Finished(const Color& color, bool additive = false) const;
  bool Shows(const Brush& brush) const;

  void DrawSliced(const Sprite& sprite, const Patch& patch, const Brush& brush, float shrink);
  void DrawPart(const Patch& patch, const Box& box, const Box& uv, const Brush& brush, bool opaque);
  void DrawGlyph(const PlacedGlyph& glyph, GlyphRequest request, Vec2 pen, const Color& color);
  void EmitLocal(Polygon polygon, const Patch& patch, bool opaque, bool snap);
  void Emit(Polygon& polygon, const Patch& patch, bool opaque);

  Atlas atlas;
  Batcher batcher;
  // Kept until the frame is drawn, whatever becomes of the images that show them.
  std::vector<TexturePtr> borrowed;
  Look look;
  Box screen;
  Box usable;
  bool coversScreen = false;
  long framesDrawn = 0;
};

}  // namespace Ostrel::ui
