/*
 * Builds the small parts that screens are put together from, each as one image or child with its
 * labels and icons inside. Toned parts take their sprite from ToneSprite and the rim of their text
 * from ToneInk, so that the two match. Labels that change are made empty and handed back through a
 * Ref for the screen to fill.
 */
#include "screens/kit/parts.h"

#include <fmt/core.h>

#include "screens/kit/motion.h"
#include "screens/kit/text.h"

namespace Ostrel {

ui::Builder Icon(ui::Builder parent, std::string_view icon) {
  return parent.Image(fmt::format("icons/{}", icon)).KeepAspect();
}

ui::Builder Picture(ui::Builder parent, std::string name, std::string_view sprite) {
  // The child is made even without a sprite, so that a Ref can be bound to it before the picture
  // is known.
  if (sprite.empty()) return parent.Child(std::move(name)).Sprite("").KeepAspect();
  return parent.Image(std::move(name), sprite).KeepAspect();
}

ui::Builder Card(ui::Builder parent, std::string name, Tone tone) {
  return parent.Image(std::move(name), ToneSprite("card", tone));
}

ui::Builder ListRow(ui::Builder parent, std::string name, Tone tone) {
  return parent.Image(std::move(name), ToneSprite("row", tone));
}

ui::Builder Well(ui::Builder parent, std::string name) {
  return parent.Image(std::move(name), "kit/panel_inset");
}

ui::Builder Highlight(ui::Builder parent, const Color& color) {
  constexpr float kGlowWidth = 24;
  // A negative inset reaches outward: round a parent 200 wide the outline is 248 wide.
  return parent.Image("Highlight", "kit/frame_glow").Stretch(-kGlowWidth).Tint(color);
}

ui::Builder Ribbon(ui::Builder parent, std::string_view text, Tone tone) {
  const auto ribbon = parent.Image("Ribbon", ToneSprite("ribbon", tone)).Width(760);
  // The inset is 28 below and 8 above, which lifts the wording off the middle of the sprite.
  Title(ribbon, "Label", text, 64, ToneInk(tone)).Stretch({84, 8, 80, 28});
  return ribbon;
}

ui::Builder Tag(ui::Builder parent, std::string name, std::string_view text, Tone tone) {
  const auto tag = parent.Image(std::move(name), ToneSprite("tag", tone));
  // The label fits its text and the tag then fits the label: text 100 wide gives a tag 140 wide.
  Title(tag, "Label", text, 30, ToneInk(tone)).FitContent();
  return tag.Row().Padding({20, 0, 20, 6}).FitContent();
}

ui::Builder SectionHeading(ui::Builder parent, std::string_view text) {
  const auto heading = parent.Image("Heading", "kit/section").StretchX();
  Title(heading, "Label", text, 48).StretchX(60, 0).Align(ui::Align::Left);
  return heading;
}

ui::Builder SaleBadge(ui::Builder parent, Ref<ui::Label>& txtSale) {
  const auto badge = parent.Image("objSale", "kit/badge_sale").Rotate(-12);
  Title(badge, "txtSale", "", 46, ToneInk(Tone::Red)).StretchX(20).Into(txtSale);
  return badge;
}

ui::Builder TimePill(ui::Builder parent, Ref<ui::Label>& txtTime) {
  const auto pill = parent.Image("TimePill", "kit/pill").Size(290, 68);
  // The clock is larger than the pill and spans -8 to 72 from its left edge, so the time starts at
  // 76.
  Icon(pill, "clock").Size(80).Left(-8).Y(4);
  Heading(pill, "txtTime", "", 40).StretchX(76, 22).Into(txtTime);
  return pill;
}

ui::Builder ProgressBar(ui::Builder parent, std::string name, Tone tone) {
  return parent.Slider(std::move(name), "kit/bar_track", ToneSprite("bar", tone)).Width(400);
}

ui::Builder RedDot(ui::Builder parent) {
  return Pulsing(parent.Image("Dot", "kit/dot").Top(-10).Right(-10).IgnoreLayout(), 1.15f);
}

ui::Builder RewardCell(ui::Builder parent, float size, Ref<ui::Image>& imgIcon,
                       Ref<ui::Label>& txtNumber, Tone tone) {
  const auto cell = Card(parent, "Reward", tone).Size(size);
  // Everything is a share of the size. At 200 the picture is inset 12 at the sides, 16 above and
  // 64 below, and that lower strip holds the amount, in text of 40.
  Picture(cell, "imgIcon").Stretch(ui::Insets(0.06f, 0.08f, 0.06f, 0.32f) * size).Into(imgIcon);
  Title(cell, "txtNumber", "", size * 0.2f)
      .StretchX(size * 0.07f)
      .Bottom(size * 0.07f)
      .Into(txtNumber);
  return cell;
}

ui::Builder Rays(ui::Builder parent, float size, const Color& color) {
  return Spinning(parent.Image("Rays", "kit/rays").Size(size).Tint(color), 24);
}

ui::Builder Glow(ui::Builder parent, float size, const Color& color) {
  return parent.Image("Glow", "kit/glow").Size(size).Tint(color);
}

ui::Builder Sparkles(ui::Builder parent) {
  // x and y are fractions of the layer, so the stars keep their places at any size. Their
  // different periods keep them from twinkling in step.
  constexpr struct {
    float x, y, size, seconds;
  } kStars[] = {{0.1f, 0.8f, 72, 0.7f},
                {0.88f, 0.86f, 96, 0.9f},
                {0.94f, 0.3f, 56, 0.55f},
                {0.16f, 0.18f, 48, 0.8f}};
  const auto layer = parent.Layer("Sparkles");
  for (const auto& star : kStars) {
    // Pulses down rather than up: a star of 96 shrinks to 24 and grows back.
    Pulsing(layer.Image("kit/sparkle").Size(star.size).Anchor(star.x, star.y), 0.25f, star.seconds);
  }
  return layer;
}

}  // namespace Ostrel
