/*
 * Holds a text and arranges it lazily: changes only mark the layout stale, and Arranged() does the
 * work when painting or a link lookup needs the result. Style is a public field and the rectangle
 * changes from outside, so Arranged() also compares both with copies from the last arrangement.
 */
#include "engine/ui/label.h"

#include <fmt/format.h>

#include "engine/ui/draw/painter.h"
#include "engine/ui/walk.h"

namespace Ostrel::ui {

void Label::SetText(std::string_view value) {
  if (value == text) return;
  text = value;
  arranged = false;
  if (fitsText) FitToText();
}

void Label::SetNumber(long long value) {
  // The characters live inside `digits`, which outlasts the call, and SetText copies them.
  const fmt::format_int digits(value);
  SetText({digits.data(), digits.size()});
}

const TextLayout& Label::Arranged() {
  const Box box = GetRect().LocalBox();
  if (!arranged || box != arrangedBox || style != arrangedStyle) {
    layout.Arrange(text, style, box);
    arranged = true;
    arrangedBox = box;
    arrangedStyle = style;
  }
  return layout;
}

std::string_view Label::LinkAt(Vec2 point) {
  const std::optional<Look> look = LookOf(GetObject());
  return look ? Arranged().LinkAt(look->toScreen.Inverse(point)) : std::string_view();
}

void Label::FitToText() {
  fitsText = true;
  Rect& rect = GetRect();
  TextStyle fullSize = style;
  // The natural size is wanted here. If shrinking were allowed, a longer text would shrink into
  // the old width and the rectangle would not grow.
  fullSize.minShrink = 1;
  layout.Arrange(text, fullSize, rect.LocalBox());
  // The layout now holds an unshrunk arrangement in the old box, so Arranged() must redo it.
  arranged = false;
  rect.Resize(style.wrap ? Vec2(rect.Width(), layout.Size().y)
                         : Vec2(layout.Size().x, rect.Height()));
}

void Label::Paint(Painter& painter, const Box& box) {
  // The margin lets in descenders, effects and text that overflows a little.
  if (text.empty() || !painter.CanShow(box.Inset(-style.size))) return;
  const TextLayout& lines = Arranged();
  // Effects are given for the full size: a text shrunk from 40 to 30 gets three quarters of its
  // outline and shadow offset.
  const float shrink = lines.FontSize() / style.size;
  const float spread = effects.outlineColor.a > 0 ? effects.outlineWidth * shrink : 0;
  const auto behind = [this](const Color& effect) { return effect.WithAlpha(effect.a * color.a); };
  if (effects.shadowColor.a > 0) {
    painter.DrawText(lines, {behind(effects.shadowColor), spread, effects.shadowOffset * shrink});
  }
  if (spread > 0) painter.DrawText(lines, {behind(effects.outlineColor), spread});
  painter.DrawText(lines, {.color = color, .usesMarkup = true});
}

}  // namespace Ostrel::ui
