/*
 * Builds the lucky chests dialog in code: two counters on the root, a grand prize card and a last
 * reward well side by side, and a grid of chests beneath them. The builders put what they make
 * into the fields of PopupGacha and ItemChestGacha through Into, and hook the badges to the
 * chest's click methods. The two classes later switch the chest pictures, the badges and the
 * reward card on and off, and PopupGacha restarts the springs gathered here.
 */
#include "engine/ui/tweens.h"
#include "screens/currency/counters_layout.h"
#include "screens/kit/kit.h"
#include "screens/prizes/popup_gacha.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

constexpr int kChestCount = 9;
// Two cards fill the panel's width of 960: 44 + 429 + 14 + 429 + 44. The gap of 14 is that of the
// chest grid below.
constexpr Vec2 kCardSize{429, 400};

// A ring of light that flies out and fades as its object appears.
void AddBurst(ui::Builder parent) {
  const auto burst = [](Object& self) {
    const auto spread = [&self](float t) {
      // The scale runs from 0.4 to 2.6 while alpha falls from 1 to 0. The tint below starts at
      // alpha 0, so the ring stays unseen until the tween first writes to it.
      self.SetLocalScale({0.4f + 2.2f * t, 0.4f + 2.2f * t, 1});
      self.Require<ui::Image>().color.a = 1 - t;
    };
    return Tweens::Value(self, 0.0f, 1.0f, 0.6f, spread).OnRealTime();
  };
  parent.Image("Burst", "kit/rays")
      .Size(260)
      .Tint(Palette::kAmber.WithAlpha(0))
      .Additive()
      .Add<TweenAnimation>(burst, TweenAnimation::Start::WhenActivated);
}

// The button covers the whole chest, and only its badge shows.
ui::Builder AddBadge(ui::Builder cell, std::string name, Tone tone, Action<> onClick) {
  // What is returned is the row inside the badge's face and not the button, so callers add their
  // marks and labels straight to it.
  const auto button = BareButton(cell, std::move(name), std::move(onClick)).Stretch();
  return button.Image("Badge", ToneSprite("button", tone))
      .Size(220, 90)
      .Bottom(10)
      .Child("Face")
      .Stretch({0, 0, 0, 14})
      .Row(8);
}

void BuildChest(ui::Builder cell, ItemChestGacha& chest) {
  Rocking(Picture(cell, "imgIcon", "chests/blue_closed").Size(240, 225).Top(-4), 2.5f, 0.6f)
      .Into(chest.imgIcon);
  const auto opened = Picture(cell, "imgIconOpened", "chests/blue_open").Size(272, 255).Y(4);
  // The burst is a child of the hidden open picture, so it plays when UpdateUI first activates
  // that picture.
  AddBurst(PoppingIn(opened).Into(chest.imgIconOpened).Hidden());

  const auto free =
      AddBadge(cell, "ButtonClickFree", Tone::Green, {chest, &ItemChestGacha::ButtonClickFree});
  Title(free, "Label", "FREE", 42, ToneInk(Tone::Green)).FitContent();
  // Found by the name given to AddBadge above, so the two strings must stay the same. This is the
  // whole button, so hiding it also stops its clicks.
  chest.objFree = cell.GetObject().Find("ButtonClickFree");

  const auto paid =
      AddBadge(cell, "ButtonClickVideo", Tone::Amber, {chest, &ItemChestGacha::ButtonClickVideo});
  PayMark(paid, 56).Into(chest.videoAndTicket);
  Title(paid, "Label", "OPEN", 38, ToneInk(Tone::Amber)).FitContent();
  chest.objVideo = cell.GetObject().Find("ButtonClickVideo");
}

void AddGrandPrize(ui::Builder panel, PopupGacha& popup) {
  const auto card =
      Card(panel, "GrandPrize", Tone::Dark).Size(kCardSize.x, kCardSize.y).Top(120).Left(44);
  Highlight(card);
  Rays(card, 400, Palette::kPurple.WithAlpha(0.5f));
  Sparkles(card.Child("Stars").Stretch({0, 60}));
  Picture(card, "imgGrandPrizeReward").Size(290).Y(-2).Into(popup.imgGrandPrizeReward);
  Title(card, "Label", "GRAND PRIZE", 48).Tint(Palette::kAmber).Top(18);
  AddPrizeTag(card, 36).Bottom(22).Into(popup.prizeTag);
}

// Springs in each time it is restarted.
ui::Builder Springing(ui::Builder part, PopupGacha& popup, float from, float seconds) {
  // The tween's settings are captured by value because Restart runs the lambda long after this
  // call has returned.
  popup.tweenAnimations.emplace_back(part.Add<TweenAnimation>([=](Object& self) {
    const auto grow = [&self](float scale) { self.SetLocalScale({scale, scale, 1}); };
    return Tweens::Value(self, from, 1.0f, seconds, grow).SetEase(Ease::OutBack).OnRealTime();
  }));
  return part;
}

void AddLastReward(ui::Builder panel, PopupGacha& popup) {
  const auto well = Well(panel, "LastReward").Size(kCardSize.x, kCardSize.y).Top(120).Right(44);
  Icon(well, "key").Size(150).Top(50);
  Paragraph(well, "One of these chests holds the grand prize. Take your pick!", 3, 34)
      .StretchX(30)
      .Bottom(40);

  // Stretched over the whole well, the card takes the place of the key and the hint once the first
  // chest is opened.
  const auto card = Card(well, "objReward", Tone::Cyan).Stretch().Into(popup.objReward);
  Glow(Springing(card, popup, 0.8f, 0.3f), 400);
  Springing(Picture(card, "imgReward").Size(240).Y(4).Into(popup.imgReward), popup, 0.2f, 0.5f);
  Title(card, "Label", "YOU WON", 48, ToneInk(Tone::Cyan)).Top(18);
  Title(card, "txtRewardNumber", "", 72, ToneInk(Tone::Cyan))
      .Bottom(16)
      .Into(popup.txtRewardNumber);
}

void BuildGacha(ui::Builder root, PopupGacha& popup) {
  popup.sprCoin = "goods/coin";
  const auto panel = Dialog(root, popup, "LUCKY CHESTS", Tone::Purple).Size(960, 1500).Y(-60);
  Counter(root, ItemType::Coin).Top(40).Left(50);
  Counter(root, ItemType::Ticket).Top(40).Left(380);
  AddGrandPrize(panel, popup);
  AddLastReward(panel, popup);
  // Three cells of 282 with two gaps of 14 make the width of 874, and three of 292 with two gaps
  // make the height of 904. Change the cell size, the gap or kChestCount together with these.
  const auto chests = panel.Child("Chests").Size(874, 904).Top(544).Grid(3, 14);
  for (int i = 0; i < kChestCount; ++i) {
    const auto cell = Well(chests, "Chest").Size(282, 292);
    BuildChest(cell, cell.Add<ItemChestGacha>());
    cell.Into(popup.lstItemChestGacha);
  }
}

}  // namespace

void RegisterGachaTemplate() { RegisterScreen(BuildGacha); }

}  // namespace Ostrel
