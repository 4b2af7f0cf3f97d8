/*
 * Makes the kit's buttons, nearly all of them on top of BareButton, which supplies the press
 * behaviour. Coloured buttons add a sprite and a face, a row that holds an icon or pay mark
 * followed by the wording. The price and video variants also hand the caller a reference to the
 * part that changes later.
 */
#include "screens/kit/buttons.h"

#include <fmt/core.h>

#include "framework/widgets/ui_button.h"
#include "screens/kit/parts.h"
#include "screens/kit/text.h"

namespace Ostrel {
namespace {

// The face lies above the lip, so what is written on it sits that much above the middle.
constexpr float kLip = 16;
// Icon size as a multiple of the text size: at 54 an icon is 78.3 across.
constexpr float kIconToText = 1.45f;

// Sizes the button but returns the face, and icon and wording must go on the face to be centred
// above the lip. At the standard height of 140 the face is 124 high. The gap between its children
// is a quarter of the text size, 13.5 at 54.
ui::Builder AddFace(ui::Builder button, Tone tone, float textSize) {
  button.Sprite(ToneSprite("button", tone)).Size(kButtonSize.x, kButtonSize.y);
  return button.Child("Face").Stretch({0, 0, 0, kLip}).Row(textSize / 4);
}

void AddWording(ui::Builder face, Tone tone, std::string_view text, float size) {
  Title(face, "Label", text, size, ToneInk(tone)).FitContent();
}

}  // namespace

ui::Builder BareButton(ui::Builder parent, std::string name, Action<> onClick) {
  return parent.Button<Framework::UIButton>(std::move(name), std::move(onClick));
}

ui::Builder ToneButton(ui::Builder parent, std::string name, Tone tone, std::string_view text,
                       Action<> onClick, std::string_view icon, float textSize) {
  const auto button = BareButton(parent, std::move(name), std::move(onClick));
  const auto face = AddFace(button, tone, textSize);
  // Added before the wording because the row places its children in the order they are made.
  if (!icon.empty()) Icon(face, icon).Size(textSize * kIconToText);
  AddWording(face, tone, text, textSize);
  return button;
}

ui::Builder PrimaryButton(ui::Builder parent, std::string name, std::string_view text,
                          Action<> onClick) {
  return ToneButton(parent, std::move(name), Tone::Green, text, std::move(onClick));
}

ui::Builder SecondaryButton(ui::Builder parent, std::string name, std::string_view text,
                            Action<> onClick) {
  return ToneButton(parent, std::move(name), Tone::Cyan, text, std::move(onClick));
}

ui::Builder TextButton(ui::Builder parent, std::string name, std::string_view text,
                       Action<> onClick) {
  const auto button = BareButton(parent, std::move(name), std::move(onClick)).Size(520, 120);
  Heading(button, "Label", text, 46).Tint(Palette::kMuted);
  return button;
}

// Searches the button's children for a label, so the button must already have its wording. With
// more than one label inside, which one is found depends on the search.
ui::Builder LabelOf(ui::Builder button) {
  return Ref(button.GetObject().GetInChildren<ui::Label>())->GetObject();
}

ui::Builder PriceButton(ui::Builder parent, std::string name, Ref<ui::Label>& txtPrice,
                        Action<> onClick, std::string_view icon, float textSize) {
  const auto button =
      ToneButton(parent, std::move(name), Tone::Green, "", std::move(onClick), icon, textSize);
  // The wording is made empty and handed over through `txtPrice`; the caller has to set the price.
  LabelOf(button).Named("txtPrice").Into(txtPrice);
  return button;
}

ui::Builder VideoButton(ui::Builder parent, std::string name, std::string_view text,
                        Ref<VideoAndTicket>& payer, Action<> onClick, float textSize) {
  const auto button = BareButton(parent, std::move(name), std::move(onClick));
  const auto face = AddFace(button, Tone::Amber, textSize);
  // Takes the icon's place in the row at the same size. ToneButton can only add a plain icon, so
  // the face is put together here instead.
  PayMark(face, textSize * kIconToText).Into(payer);
  AddWording(face, Tone::Amber, text, textSize);
  return button;
}

// Both pictures fill the same square, and the VideoAndTicket on the mark holds a reference to
// each. The ticket is let out by a twelfth of the size on every side, 7 at a size of 84.
ui::Builder PayMark(ui::Builder parent, float size) {
  const auto mark = parent.Child("PayMark").Size(size);
  auto& payer = mark.Add<VideoAndTicket>();
  Icon(mark, "video").Named("objVideo").Stretch().Into(payer.objVideo);
  Icon(mark, "ticket").Named("objTicket").Stretch(-size / 12).Into(payer.objTicket);
  return mark;
}

ui::Builder RoundButton(ui::Builder parent, std::string name, std::string_view glyph,
                        Action<> onClick, Tone tone) {
  const auto button = BareButton(parent, std::move(name), std::move(onClick))
                          .Sprite(ToneSprite("round", tone))
                          .Size(112)
                          .BlocksTouch(10);
  // The insets leave a square of 58 in the button's 112, and the larger one at the bottom lifts
  // the glyph 4 above the middle.
  button.Image(fmt::format("glyphs/{}", glyph)).Stretch({27, 23, 27, 31}).KeepAspect();
  return button;
}

ui::Builder CloseButton(ui::Builder card, Action<> onClick) {
  // The negative offsets hang the button over the corner, and IgnoreLayout keeps a card that
  // arranges its children from moving it into line.
  return RoundButton(card, "ButtonClose", "close", std::move(onClick), Tone::Red)
      .Top(-30)
      .Right(-24)
      .IgnoreLayout();
}

ui::Builder BackButton(ui::Builder parent, Action<> onClick) {
  return RoundButton(parent, "ButtonClose", "back", std::move(onClick));
}

}  // namespace Ostrel
