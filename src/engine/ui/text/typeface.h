#pragma once

#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/ui/text/text_style.h"

namespace Ostrel::ui {

// How one glyph is to be rastered, in pixels.
struct GlyphRequest {
  int glyph = 0;
  float size = 0;
  // Thickens it all round, for an outline.
  float spread = 0;
  // How far right of a whole pixel the pen stands.
  float shift = 0;
};

// White, with the coverage as alpha.
struct GlyphPicture {
  Bitmap bitmap;
  // Of the bitmap's top left corner, from the pen.
  Vec2 offset;
};

// One packed font file. Measures are shares of the font size.
class Typeface {
 public:
  // Throws std::runtime_error if the font is not among the assets.
  static const Typeface& Of(Font font);

  explicit Typeface(std::string_view file);
  ~Typeface();

  // 0 if it has none.
  int GlyphOf(char32_t character) const;
  float Advance(int glyph) const;
  float Kerning(int left, int right) const;
  float CapHeight() const;
  GlyphPicture Raster(const GlyphRequest& request) const;

 private:
  struct Native;
  std::unique_ptr<Native> native;
};

}  // namespace Ostrel::ui
