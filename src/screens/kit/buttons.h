#pragma once

#include "engine/ui/builder.h"
#include "screens/kit/palette.h"
#include "screens/kit/video_and_ticket.h"

// A button is named after its handler. Any of these may be given another size: its wording and
// icon stay centred. Keep it at least 120 each way, or widen its reach with BlocksTouch(margin).
namespace Ostrel {

inline constexpr Vec2 kButtonSize{440, 140};

// Presses in and clicks, but shows nothing until it is given a sprite or children.
ui::Builder BareButton(ui::Builder parent, std::string name, Action<> onClick);

// A glossy button with an icon from icons/, which may be left out, and then its wording.
ui::Builder ToneButton(ui::Builder parent, std::string name, Tone tone, std::string_view text,
                       Action<> onClick, std::string_view icon = {}, float textSize = 54);
// Green: claims, buys, goes on.
ui::Builder PrimaryButton(ui::Builder parent, std::string name, std::string_view text,
                          Action<> onClick);
// Cyan: upgrades, and the other choice.
ui::Builder SecondaryButton(ui::Builder parent, std::string name, std::string_view text,
                            Action<> onClick);
// Muted wording alone, for declining.
ui::Builder TextButton(ui::Builder parent, std::string name, std::string_view text,
                       Action<> onClick);
// The wording of any of the above, to keep in a field or to rename after one.
ui::Builder LabelOf(ui::Builder button);

// A display price in green, or with `icon` a price in that currency. The label is named "txtPrice".
ui::Builder PriceButton(ui::Builder parent, std::string name, Ref<ui::Label>& txtPrice,
                        Action<> onClick, std::string_view icon = {}, float textSize = 54);
// Amber, with the ticket-or-video mark before its wording.
ui::Builder VideoButton(ui::Builder parent, std::string name, std::string_view text,
                        Ref<VideoAndTicket>& payer, Action<> onClick, float textSize = 54);
// The mark alone, carrying its VideoAndTicket.
ui::Builder PayMark(ui::Builder parent, float size);

// Round, with a picture from glyphs/; red or navy.
ui::Builder RoundButton(ui::Builder parent, std::string name, std::string_view glyph,
                        Action<> onClick, Tone tone = Tone::Navy);
// "ButtonClose", over the parent's top right corner.
ui::Builder CloseButton(ui::Builder card, Action<> onClick);
// "ButtonClose" too, as an arrow. It is for the caller to place.
ui::Builder BackButton(ui::Builder parent, Action<> onClick);

}  // namespace Ostrel
