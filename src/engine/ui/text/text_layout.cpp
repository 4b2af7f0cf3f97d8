/*
 * Turns a text into placed glyphs in three steps: Shape reads characters and markup, ShrinkInto
 * breaks lines at falling sizes until they fit, and Place sets the positions. Advances, kerning
 * and line widths are shares of the font size, so a smaller size needs new line breaks but no new
 * shaping. Lines are index ranges into `glyphs`, and links are indices into `links`.
 */
#include "engine/ui/text/text_layout.h"

#include <charconv>

#include "engine/ui/text/typeface.h"
#include "engine/ui/text/utf8.h"

namespace Ostrel::ui {
namespace {

// Enough for any counter, so that a changing number never allocates.
constexpr std::size_t kReservedGlyphs = 12;
constexpr float kShrinkStep = 0.95f;
// Rounding must not shrink or wrap a text in a box that was sized to it.
constexpr float kFitTolerance = 0.01f;

std::optional<Color> ParseColor(std::string_view text) {
  if (text == "red") return Color{1, 0, 0};
  if (text == "green") return Color{0, 1, 0};
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  const char* last = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so `#12x456` ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, last, rgb, 16).ptr != last) return std::nullopt;
  return Color::Hex(rgb);
}

// The value of a tag such as `name=value` or `name="value"`.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view nameAndEquals) {
  if (!tag.starts_with(nameAndEquals)) return std::nullopt;
  tag.remove_prefix(nameAndEquals.size());
  const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

// 0 for the first of three alignments, a half for the middle one and 1 for the last.
template <class Alignment>
float ShareOf(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout() { glyphs.reserve(kReservedGlyphs); }

void TextLayout::Arrange(std::string_view text, const TextStyle& textStyle, const Box& box) {
  style = textStyle;
  capHeight = Typeface::Of(style.font).CapHeight();
  Shape(text);
  ShrinkInto(box.Size() + kFitTolerance);
  Place(box);
}

void TextLayout::Shape(std::string_view text) {
  glyphs.clear();
  links.clear();
  // The pen carries colour and link from one tag to the glyphs after it. Append takes a copy, so
  // the font and kerning it sets do not leak into the next glyph.
  PlacedGlyph pen;
  while (!text.empty()) {
    if (style.markup && TakeTag(text, pen)) continue;
    pen.character = TakeCharacter(text);
    Append(pen);
  }
}

// Needs a text that is not empty. On success the tag is cut from the text and the pen changed; on
// failure both stay as they were.
bool TextLayout::TakeTag(std::string_view& text, PlacedGlyph& pen) {
  const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
  if (close == std::string_view::npos) return false;
  // In `<color=red>` the bracket closes at 10, so the tag is the 9 characters from 1.
  const std::string_view tag = text.substr(1, close - 1);
  if (tag == "/color") {
    pen.color.reset();
  } else if (tag == "/link") {
    pen.link = -1;
  } else if (const auto color = ParseColor(ValueOf(tag, "color=").value_or(""))) {
    pen.color = color;
  } else if (const auto link = ValueOf(tag, "link=")) {
    pen.link = static_cast<int>(links.size());
    links.emplace_back(*link);
  } else {
    // An unknown tag or a bad colour is no error: Shape then shows it as plain characters.
    return false;
  }
  text.remove_prefix(close + 1);
  return true;
}

void TextLayout::Append(PlacedGlyph glyph) {
  // A line break is drawn as a space but keeps its own character, by which NextLine ends the line.
  const char32_t shown = glyph.character == '\n' ? U' ' : glyph.character;
  // Inter has many letters that League Spartan lacks.
  glyph.font = Typeface::Of(style.font).GlyphOf(shown) ? style.font : Font::BoldBody;
  const Typeface& face = Typeface::Of(glyph.font);
  glyph.glyph = face.GlyphOf(shown);
  glyph.advance = face.Advance(glyph.glyph);
  // Glyph numbers mean something only within one font, so a pair from two fonts gets neither
  // kerning nor tracking.
  if (!glyphs.empty() && glyphs.back().font == glyph.font) {
    glyph.kerning = face.Kerning(glyphs.back().glyph, glyph.glyph) + style.tracking;
  }
  glyphs.push_back(glyph);
}

void TextLayout::BreakLines(float width) {
  lines.clear();
  // The `<=` gives an empty text one empty line, and a text that ends in a line break an empty
  // last line.
  for (std::size_t first = 0; first <= glyphs.size();) {
    const Line line = lines.emplace_back(NextLine(first, width));
    // The space or line break at which a line ends is skipped. When a word is split, the glyph at
    // the split must start the next line instead.
    const bool splitsWord = line.end < glyphs.size() && glyphs[line.end].character > ' ';
    first = line.end + (splitsWord ? 0 : 1);
  }
}

TextLayout::Line TextLayout::NextLine(std::size_t first, float width) const {
  Line line{first, first};
  std::optional<Line> upToLastSpace;
  for (; line.end < glyphs.size() && glyphs[line.end].character != '\n'; ++line.end) {
    const PlacedGlyph& glyph = glyphs[line.end];
    // Remembered before the space is added, so a line broken here does not count the space in its
    // width.
    if (glyph.character == ' ') upToLastSpace = line;
    const float wider = line.width + glyph.advance + (line.end > first ? glyph.kerning : 0);
    // A line takes at least one glyph however narrow the box is; otherwise BreakLines would never
    // advance past that glyph.
    if (style.wrap && wider * fontSize > width && line.end > first) {
      return upToLastSpace.value_or(line);
    }
    line.width = wider;
  }
  return line;
}

Vec2 TextLayout::InkSize() const {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  // From the top of the first line's capitals to the last baseline: three lines count two spacings
  // and one capital height. Size() counts three full spacings.
  return Vec2(width, capHeight + static_cast<float>(LineCount() - 1) * style.lineSpacing) *
         fontSize;
}

Vec2 TextLayout::Size() const {
  return {InkSize().x, static_cast<float>(LineCount()) * style.lineSpacing * fontSize};
}

void TextLayout::ShrinkInto(Vec2 room) {
  // The floor of a tenth makes the loop end even if minShrink is 0. A size of 40 with minShrink
  // 0.5 tries 40, 38, 36.1 and so on down to 20, which is accepted whether it fits or not.
  const float smallest = style.size * std::max(style.minShrink, 0.1f);
  for (fontSize = style.size;; fontSize = std::max(smallest, fontSize * kShrinkStep)) {
    BreakLines(room.x);
    if (fontSize <= smallest || glm::all(glm::lessThanEqual(InkSize(), room))) return;
  }
}

// Lines are aligned by their capitals, which is what the eye centres a label by.
void TextLayout::Place(const Box& box) {
  const float lineHeight = style.lineSpacing * fontSize;
  const float top = box.max.y - (box.Size().y - Size().y) * ShareOf(style.verticalAlign);
  // Centres the capitals in the line: with a line height of 48 and capitals of 28, the baseline is
  // 38 below the top, leaving 10 above and 10 below.
  float baseline = top - (lineHeight + capHeight * fontSize) / 2;
  for (const Line& line : lines) {
    float x = box.min.x + (box.Size().x - line.width * fontSize) * ShareOf(style.align);
    for (std::size_t i = line.first; i < line.end; ++i) {
      // The first glyph has no neighbour on its line, so its kerning is left out, as in NextLine's
      // width.
      if (i > line.first) x += glyphs[i].kerning * fontSize;
      glyphs[i].position = {x, baseline};
      x += glyphs[i].advance * fontSize;
    }
    end = {x, baseline + capHeight * fontSize / 2};
    // The space or line break skipped at a line's end is in no line, yet LinkAt visits it, so it
    // needs a position too. After a split word the next line overwrites this.
    if (line.end < glyphs.size()) glyphs[line.end].position = {x, baseline};
    baseline -= lineHeight;
  }
}

std::string_view TextLayout::LinkAt(Vec2 point) const {
  for (const PlacedGlyph& glyph : glyphs) {
    // The cell reaches from half a font size below the baseline to 1.25 above it. Where cells
    // overlap, the earlier glyph with a link wins.
    const Box cell{glyph.position - Vec2(0, fontSize / 2),
                   glyph.position + Vec2(glyph.advance, 1.25f) * fontSize};
    // The result points into `links`, so it holds only until the next Arrange.
    if (glyph.link >= 0 && cell.Contains(point)) return links[glyph.link];
  }
  return {};
}

}  // namespace Ostrel::ui
