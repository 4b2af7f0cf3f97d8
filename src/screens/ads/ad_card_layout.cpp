/*
 * Builds the whole tree of a full-screen ad and hands the card the parts it has to work with.
 * BuildAdCard looks up the style of the format, draws a car and a tip, and lets one helper build
 * each band of the screen. The helpers file what belongs to the wait in objUntilDone and what ends
 * it in objWhenDone, so that the card can swap the two sets without knowing the layout.
 */
#include "engine/core/random.h"
#include "screens/ads/ad_card.h"
#include "screens/ads/ad_copy.h"
#include "screens/kit/kit.h"

namespace Ostrel {
namespace {

// Above every screen and the banner.
constexpr int kCardOrder = 1000;

struct Style {
  // The object's tag, which tells tools what kind of ad it is.
  const char* kind;
  // Becomes AdCard::seconds: 5 for the rewarded format, 3 for the other two.
  float seconds;
  Color top;
  Color bottom;
  const char* whileCounting;
  const char* closeText;
};

// By format.
constexpr std::array<Style, 3> kStyles = {{
    {"interstitial", 3, Color::Hex(0x1B74D6), Color::Hex(0x141A3C), "Back to the game in a moment",
     "CONTINUE"},
    {"rewarded", 5, Color::Hex(0x8A3FE0), Color::Hex(0x1C1440), "Your reward is on its way",
     "COLLECT"},
    {"app_open", 3, Color::Hex(0xE2547E), Color::Hex(0x2A1550), "Warming up the engines",
     "LET'S RACE"},
}};

void AddTopBar(ui::Builder root, AdCard& card) {
  Tag(root, "AdMark", "AD", Tone::Amber).Scale(1.4f).Left(60).Top(74);

  // Countdown and close button share a centre 100 units in from the top and right edges: 44 + 112
  // / 2 for the one, 38 + 124 / 2 for the other. Change size and offset together, or the corner
  // jumps when they swap.
  const auto countdown = root.Image("Countdown", "kit/circle").Size(112).Right(44).Top(44);
  countdown.Tint(Palette::kInk.WithAlpha(0.6f)).Into(card.objUntilDone);
  countdown.Image("kit/ring")
      .Stretch()
      .Filled(ui::Image::FillMode::ClockwiseFromTop, 1)
      .Into(card.imgCountdown);
  Heading(countdown, "txtCountdown", "", 60).Into(card.txtCountdown);

  const auto close = root.Button("ButtonClose", {card, &AdCard::ButtonClose});
  close.Sprite("kit/round_red").Size(124).Right(38).Top(38).Into(card.objWhenDone);
  close.Image("glyphs/close").Size(64).Y(5);
}

void AddShowcase(ui::Builder root, AdCard& card, const DB_Car_Model& model) {
  const auto stage = root.Child("Stage").Size(1080, 700).Y(130);
  stage.Image("kit/rays").Size(1500).Tint(kWhite.WithAlpha(0.22f)).Into(card.rays);
  Glow(stage, 1100, kWhite.WithAlpha(0.4f));
  // Added before the car, so that the streaks lie behind it.
  for (const float y : {-210.0f, 150.0f, -60.0f, 250.0f, -290.0f, 40.0f}) {
    stage.Image("kit/capsule").Size(340, 10).Y(y).Tint(kWhite.WithAlpha(0.35f)).Into(card.streaks);
  }
  Picture(stage, "Car", model.sprIcon).Size(930, 620).Into(card.car);

  Heading(root, "txtKicker", "WAITING IN THE GARAGE", 42)
      .Tracking(0.08f)
      .Tint(Palette::kAmber)
      .Y(-190);
  Title(root, "txtName", model.name, 124).StretchX(60).Y(-290);
}

void AddTip(ui::Builder root, const Tip& tip) {
  const auto panel = root.Image("Tip", "kit/panel_glass").Size(940, 240).Y(-530);
  Picture(panel, "imgIcon", tip.icon).Size(160).Left(40);
  Heading(panel, "txtHeadline", tip.headline, 52).StretchX(232, 36).Top(34).Align(ui::Align::Left);
  Paragraph(panel, tip.text)
      .StretchX(232, 36)
      .Top(104)
      .Align(ui::Align::Left, ui::VerticalAlign::Top);
}

void AddFooter(ui::Builder root, AdCard& card, const Style& style) {
  const auto footer = root.Child("Footer").Size(900, 150).Y(-790);
  Caption(footer, "txtWait", style.whileCounting, 40).Tint(Palette::kMuted).Into(card.objUntilDone);

  // The kit's buttons move by tweens, which stand still under an ad.
  const auto button = footer.Button("ButtonContinue", {card, &AdCard::ButtonClose});
  button.Sprite(ToneSprite("button", Tone::Green)).Size(560, 150).Into(card.objWhenDone);
  Title(button, "Label", style.closeText, 60, ToneInk(Tone::Green)).Y(8);
}

}  // namespace

void BuildAdCard(ui::Builder root, AdCard& card, AdFormat format) {
  // The enum value is the index, so kStyles must keep the order of AdFormat; at() throws for a
  // value past the third entry.
  const Style& style = kStyles.at(static_cast<size_t>(format));
  // A generator of its own, seeded with the frame number, leaves the game's random stream alone.
  // The car takes the first number and the tip the second.
  Random random(Time::Frame());
  card.seconds = style.seconds;
  root.GetObject().tag = style.kind;
  root.Add<ui::Canvas>(kCardOrder, ui::Canvas::Space::WholeScreen).FitToScreen();

  root.Fill(style.top).Gradient(style.top, style.bottom).BlocksTouch();
  AddShowcase(root, card, FeaturedCarAt(random.Next()));
  Picture(root, "Logo", "brand/logo").Size(620, 358).Y(660);
  AddTip(root, TipAt(random.Next()));
  AddFooter(root, card, style);
  // Last, so that the corner's button lies over the rest.
  AddTopBar(root, card);
}

}  // namespace Ostrel
