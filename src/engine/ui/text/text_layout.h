#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/text/text_style.h"

namespace Ostrel::ui {

struct PlacedGlyph {
  char32_t character = 0;
  Font font = Font::Heading;
  int glyph = 0;
  // As shares of the font size. The kerning is against the glyph before.
  float advance = 0;
  float kerning = 0;
  // From the markup.
  std::optional<Color> color;
  int link = -1;
  // Of the pen, on the baseline.
  Vec2 position;
};

// A text broken into lines and placed in a box. It keeps its memory from one text to the next.
class TextLayout {
 public:
  TextLayout();

  void Arrange(std::string_view text, const TextStyle& textStyle, const Box& box);

  std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
  // After shrinking.
  float FontSize() const { return fontSize; }
  int LineCount() const { return static_cast<int>(lines.size()); }
  // Of the lines as they are placed.
  Vec2 Size() const;
  // Where the next glyph would go, halfway up the capitals.
  Vec2 End() const { return end; }
  // The id of the link at a point; empty if there is none.
  std::string_view LinkAt(Vec2 point) const;

 private:
  struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
  };

  void Shape(std::string_view text);
  bool TakeTag(std::string_view& text, PlacedGlyph& pen);
  void Append(PlacedGlyph glyph);
  void BreakLines(float width);
  Line NextLine(std::size_t first, float width) const;
  Vec2 InkSize() const;
  void ShrinkInto(Vec2 room);
  void Place(const Box& box);

  TextStyle style;
  std::vector<PlacedGlyph> glyphs;
  std::vector<Line> lines;
  std::vector<std::string> links;
  float fontSize = 0;
  float capHeight = 0;
  Vec2 end;
};

}  // namespace Ostrel::ui
