/*
 * Builds the race HUD: level and progress on top, the place below them, the speed gauge at the
 * bottom with a booster button to either side. Each piece is stored in a field of PopupGamePlay,
 * which then updates it during the race. Most texts start empty and are filled in by the popup.
 */
#include <fmt/core.h>

#include "screens/hud/popup_game_play.h"
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

void AddProgress(ui::Builder root, PopupGamePlay& popup) {
  Title(root, "txtLevel", "", 56).Width(600).Top(44).Into(popup.txtLevel);
  const auto bar =
      ProgressBar(root, "imgRoadProgress").Width(600).Top(140).Into(popup.imgRoadProgress);
  bar.Tint(kWhite.WithAlpha(0.7f));
  // The flag is 88 wide and hangs 72 past the bar's right end, so it overlaps the bar by 16.
  bar.Image("hud/finish").Size(88).Right(-72).Y(12);
  bar.Handle("hud/marker", 72);
}

void AddPlace(ui::Builder root, PopupGamePlay& popup) {
  const auto place = root.Child("CarRank").Size(260, 200).Left(36).Top(210);
  popup.carRank = place.Add<CarRank>();
  // The number is right-aligned in a box 140 wide and the suffix starts at 152, so the two stay 12
  // apart however narrow the digit is.
  Title(place, "txtRank", "", 200)
      .Size(140, 200)
      .Left(0)
      .Align(ui::Align::Right)
      .Tint(Palette::kAmber)
      .Outline(9, Palette::kInk)
      .Into(popup.carRank->txtRank);
  Title(place, "txtRankSub", "", 68)
      .StretchX(152, 0)
      .Top(12)
      .Align(ui::Align::Left)
      .Tint(Palette::kAmber)
      .Into(popup.carRank->txtRankSub);
}

void AddGauge(ui::Builder root, PopupGamePlay& popup) {
  const auto dial = root.Image("Gauge", "hud/gauge").Size(340).Bottom(-30);
  // Starts with a fill of 0; SetSpeedUI writes the real share of the turn.
  dial.Image("imgSpeed", "hud/gauge_fill")
      .Stretch()
      .Filled(ui::Image::FillMode::ClockwiseFromBottom, 0)
      .Into(popup.imgSpeed);
  Heading(dial, "txtSpeed", "0", 92)
      .Font(ui::Font::HeavyHeading)
      .Width(190)
      .Y(-6)
      .Into(popup.txtSpeed);
}

// `booster` names both objects: "Nitro" gives "ButtonNitro" and "txtNitroNumber". The count and
// the pay mark share the top right corner, which works because Stock::Show turns on one and turns
// off the other.
ui::Builder BoosterButton(ui::Builder root, std::string_view booster, std::string_view icon,
                          PopupGamePlay::Stock& stock, Action<> onClick) {
  const auto button = BareButton(root, fmt::format("Button{}", booster), std::move(onClick))
                          .Sprite("kit/booster")
                          .Size(200)
                          .Bottom(70)
                          .BlocksTouch(16);
  Icon(button, icon).Size(136);
  const auto count =
      button.Image("kit/count").Size(80, 68).Top(-10).Right(-14).Into(stock.objNumber);
  Heading(count, fmt::format("txt{}Number", booster), "", 44).StretchX(10).Into(stock.txtNumber);
  PayMark(button, 84).Top(-18).Right(-14).Into(stock.payer);
  return button;
}

void BuildGamePlay(ui::Builder root, PopupGamePlay& popup) {
  popup.ignoreMaskClose = true;
  // Fully transparent until OnHitTrap fades it in and out through canvasGroupHit.
  root.Image("Flash", "kit/vignette")
      .Stretch()
      .Tint(Palette::kRed)
      .Alpha(0)
      .Into(popup.canvasGroupHit);
  AddProgress(root, popup);
  AddPlace(root, popup);
  AddGauge(root, popup);
  BoosterButton(root, "Shield", "shield", popup.shield, {popup, &PopupGamePlay::ButtonShield})
      .Left(56);
  BoosterButton(root, "Nitro", "nitro", popup.nitro, {popup, &PopupGamePlay::ButtonNitro})
      .Right(56);
}

}  // namespace

void RegisterHudTemplate() { RegisterScreen(BuildGamePlay); }

}  // namespace Ostrel
