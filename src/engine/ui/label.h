#pragma once

#include <string>
#include <string_view>

#include "engine/ui/element.h"
#include "engine/ui/text/text_layout.h"

namespace Ostrel::ui {

// UTF-8 text in a rectangle.
class Label final : public Graphic {
 public:
  // A rim round the letters and a copy behind them. Each is off while its colour is clear.
  struct Effects {
    float outlineWidth = 0;
    Color outlineColor = kClear;
    Vec2 shadowOffset;
    Color shadowColor = kClear;
  };

  const std::string& Text() const { return text; }
  void SetText(std::string_view value);
  // In plain decimals.
  void SetNumber(long long value);

  // The text as it now lies in the rectangle.
  const TextLayout& Arranged();
  // The id of the link at a pixel of the screen; empty if there is none.
  std::string_view LinkAt(Vec2 point);

  // From now on the rectangle is as wide as the text or, if that wraps, as high.
  void FitToText();

  void Paint(Painter& painter, const Box& box) override;

  TextStyle style;
  Effects effects;

 private:
  std::string text;
  bool fitsText = false;

  TextLayout layout;
  TextStyle arrangedStyle;
  Box arrangedBox;
  bool arranged = false;
};

}  // namespace Ostrel::ui
