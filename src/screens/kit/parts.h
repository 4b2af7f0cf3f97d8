#pragma once

#include "engine/ui/builder.h"
#include "data/dots.h"
#include "screens/kit/palette.h"

namespace Ostrel {

// A picture from icons/, such as "coin", that keeps its proportions at any size.
ui::Builder Icon(ui::Builder parent, std::string_view icon);
// The same for any sprite, or for one that is set later.
ui::Builder Picture(ui::Builder parent, std::string name, std::string_view sprite = {});

// Surfaces, all for the caller to size.

ui::Builder Card(ui::Builder parent, std::string name, Tone tone = Tone::Navy);
// Flatter than a card, for a line of a list: navy, dark, cyan or amber.
ui::Builder ListRow(ui::Builder parent, std::string name, Tone tone = Tone::Navy);
// A dark well in a panel.
ui::Builder Well(ui::Builder parent, std::string name);
// A glowing outline round its parent, for what is picked or due.
ui::Builder Highlight(ui::Builder parent, const Color& color = Palette::kAmber);

// Wording on a shape. LabelOf finds the label.

ui::Builder Ribbon(ui::Builder parent, std::string_view text, Tone tone = Tone::Amber);
// As wide as its text: red, amber or green.
ui::Builder Tag(ui::Builder parent, std::string name, std::string_view text, Tone tone);
// Over a section of a page, and as wide as its parent.
ui::Builder SectionHeading(ui::Builder parent, std::string_view text);
// A tilted starburst.
ui::Builder SaleBadge(ui::Builder parent, Ref<ui::Label>& txtSale);
// A stopwatch and a label named "txtTime".
ui::Builder TimePill(ui::Builder parent, Ref<ui::Label>& txtTime);

// Amber, cyan or green, and carrying a ui::Slider.
ui::Builder ProgressBar(ui::Builder parent, std::string name, Tone tone = Tone::Amber);

// On the parent's top right corner.
ui::Builder RedDot(ui::Builder parent);

// A red dot that a DotBase of the given kind, added to `parent`, shows and hides.
template <std::derived_from<DotBase> Kind>
ui::Builder RedDot(ui::Builder parent) {
  return RedDot(parent).Into(parent.Add<Kind>().objDots);
}

// A square card with a picture named "imgIcon" over an amount named "txtNumber".
ui::Builder RewardCell(ui::Builder parent, float size, Ref<ui::Image>& imgIcon,
                       Ref<ui::Label>& txtNumber, Tone tone = Tone::Navy);

// Light, to put behind a prize. Both are costly to draw when large: one to a screen.

ui::Builder Rays(ui::Builder parent, float size, const Color& color = Palette::kAmber);
ui::Builder Glow(ui::Builder parent, float size, const Color& color = kWhite.WithAlpha(0.5f));
// A few stars that twinkle about the parent's edges.
ui::Builder Sparkles(ui::Builder parent);

}  // namespace Ostrel
