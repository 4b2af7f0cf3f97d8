/*
 * Gives each text style its font, rim, shadow and colour on top of a plain label or input field.
 */
#include "screens/kit/text.h"

namespace Ostrel {

ui::Builder Title(ui::Builder parent, std::string name, std::string_view text, float size,
                  const Color& rim) {
  // The rim grows with the text, 4.8 for a size of 72, and its colour is the shadow's too.
  return parent.Label(std::move(name), text, size)
      .Font(ui::Font::HeavyHeading)
      .Outline(size / 15, rim)
      .Shadow(rim);
}

ui::Builder Heading(ui::Builder parent, std::string name, std::string_view text, float size) {
  return parent.Label(std::move(name), text, size).Shadow();
}

ui::Builder Caption(ui::Builder parent, std::string name, std::string_view text, float size) {
  return parent.Label(std::move(name), text, size).Font(ui::Font::BoldBody);
}

ui::Builder Paragraph(ui::Builder parent, std::string_view text, int lines, float size) {
  // Room is kept for all the lines, at 1.3 times the size each: two lines of 38 take 98.8.
  return parent.Label("Paragraph", text, size)
      .Font(ui::Font::Body)
      .Tint(Palette::kMuted)
      .Wrap()
      .Height(size * 1.3f * static_cast<float>(lines))
      .StretchX(70);
}

ui::Builder InputBox(ui::Builder parent, std::string name, std::string_view placeholder,
                     float size) {
  return parent.InputField(std::move(name), placeholder, size).Sprite("kit/field").Height(120);
}

}  // namespace Ostrel
