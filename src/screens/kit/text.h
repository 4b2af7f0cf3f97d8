#pragma once

#include "engine/ui/builder.h"
#include "screens/kit/palette.h"

// The text styles. A label is named after the field that holds it. It is one line high and as wide
// as its parent until it is placed otherwise, and its text shrinks to fit.
namespace Ostrel {

// Heavy, with a rim and a shadow: it reads on a picture, a coloured card or the race itself.
ui::Builder Title(ui::Builder parent, std::string name, std::string_view text, float size = 72,
                  const Color& rim = Palette::kInk);
// Headings and numbers on a panel.
ui::Builder Heading(ui::Builder parent, std::string name, std::string_view text, float size = 48);
// Names, and the wording of a row.
ui::Builder Caption(ui::Builder parent, std::string name, std::string_view text, float size = 36);
// Muted running text, wrapped over as many as `lines`.
ui::Builder Paragraph(ui::Builder parent, std::string_view text, int lines = 2, float size = 38);

// A box to type one line in, carrying a ui::InputField.
ui::Builder InputBox(ui::Builder parent, std::string name, std::string_view placeholder,
                     float size);

}  // namespace Ostrel
