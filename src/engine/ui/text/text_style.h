#pragma once

#include "engine/core/math.h"

namespace Ostrel::ui {

enum class Font {
  // League Spartan, for headings and numbers.
  Heading,
  HeavyHeading,
  // Inter, for running text and names.
  Body,
  BoldBody,
};

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Everything that decides where a text's glyphs go. Lengths are in interface units.
struct TextStyle {
  bool operator==(const TextStyle&) const = default;

  Font font = Font::Heading;
  float size = 48;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  // Text too large for its rectangle shrinks, down to this share of its size.
  float minShrink = 0.4f;
  // From one baseline to the next, as a share of the size.
  float lineSpacing = 1.25f;
  // Added between letters, as a share of the size.
  float tracking = 0;
  // Reads <color=#RRGGBB>, <color=red> and <link=id> with their closing tags. Leave it off for
  // whatever a player has typed.
  bool markup = false;
};

}  // namespace Ostrel::ui
