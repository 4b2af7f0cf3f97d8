/*
 * Builds the widget trees of three garage popups and hands each popup the references it later
 * fills. A builder creates images, labels and buttons under the root, and Into stores each one in
 * a field of the popup or of a component added on the way. Labels whose text depends on the car or
 * the player start out empty, because the popups' Init methods write them. The star bonus list is
 * the exception to fixed content: its rows come from a table, in table order.
 * RegisterGarageDialogTemplates has to run before any of these popups can be opened.
 */
#include "data/data_connector.h"
#include "screens/garage/garage_parts.h"
#include "screens/garage/popup_car_setup.h"
#include "screens/garage/popup_evolution.h"
#include "screens/garage/popup_light_up_star.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

// The star bonus list shows whole rows, at rest and scrolled to its end alike.
constexpr float kBonusRowHeight = 124;
// The heights below are tied together: BuildLightUpStar derives the card's height from them, so a
// change to one still leaves whole rows in view.
constexpr float kBonusRowGap = 10;
constexpr float kBonusListPadding = 14;
constexpr int kBonusRowsShown = 7;
constexpr float kBonusViewInset = 6;
constexpr float kBonusWellTop = 390;
constexpr float kBonusWellBottom = 56;

// The name, picture and stars are left blank here and filled by PopupEvolution::Init, which also
// animates the newest star of the row made by AddStars.
void BuildEvolution(ui::Builder root, PopupEvolution& popup) {
  const auto stage = Overlay(root, popup);
  Rays(stage, 1000).Y(110);
  Ribbon(stage, "EVOLVED!", Tone::Purple).Y(580);
  Sparkles(Picture(stage, "imgCar").Size(720, 480).Y(130).Into(popup.imgCar));
  Title(stage, "txtName", "", 88).Y(-180).Into(popup.txtName);
  AddStars(stage, 128).Y(-310).Into(popup.starUI);
  // It comes after the star, so that one tap too many does not skip the moment.
  const auto late = PoppingIn(stage.Child("Late").Y(-560), 0.8f);
  PrimaryButton(late, "ButtonClose", "CONTINUE", {popup, &PopupEvolution::ButtonClose});
}

// A card for each kind of part, showing the one fitted.
void AddPartSlots(ui::Builder panel, PopupCarSetup& popup) {
  // Five cards of 178 with four gaps of 12 take 938 units, almost the width of the row of bonuses
  // below them.
  const auto slots = panel.Child("Slots").StretchX().Height(240).Top(120).Row(12);
  for (const MaterialType kind : kMaterialTypes) {
    const auto slot = Card(slots, "Slot").Size(178, 240);
    // The index is the kind's enum value, and PopupCarSetup::Init uses the same index to set the
    // icons.
    Picture(slot, "imgPart").Size(162).Top(12).Into(popup.imgParts[static_cast<size_t>(kind)]);
    Heading(slot, "Label", EmblemOf(kind).caption, 30).Bottom(22);
  }
}

// Adds one tile with a stat's icon, caption and value. `field` belongs to the CarMaterialStats
// component, which writes the value through it, so the label stays empty here.
void AddPartBonus(ui::Builder bonuses, StatsType statsType, const char* name,
                  Ref<ui::Label>& field) {
  const Emblem emblem = EmblemOf(statsType);
  const auto well = Well(bonuses, "Bonus").Size(305, 150);
  // The icon ends at 16 + 84 = 100, which leaves 8 units before the texts that start at 108.
  Icon(well, emblem.icon).Size(84).Left(16);
  Caption(well, "Caption", emblem.caption, 22)
      .StretchX(108, 10)
      .Top(28)
      .Align(ui::Align::Left)
      .Tint(Palette::kMuted);
  Heading(well, name, "", 58)
      .StretchX(108, 10)
      .Bottom(20)
      .Align(ui::Align::Left)
      .Tint(Palette::kGreen)
      .Into(field);
}

// What the fitted parts add to the car's stats.
void AddPartBonuses(ui::Builder panel, PopupCarSetup& popup) {
  // The cards above end at 120 + 240 = 360, so a top of 384 leaves 24 units between the rows.
  const auto bonuses = panel.Child("Bonuses").StretchX().Height(150).Top(384).Row(12);
  auto& stats = bonuses.Add<CarMaterialStats>();
  // The component sits on the row itself. The popup keeps a reference to it, and its Init passes
  // the three numbers on through that.
  popup.partStats = stats;
  AddPartBonus(bonuses, StatsType::Speed, "txtMaxSpeedValue", stats.txtMaxSpeedValue);
  AddPartBonus(bonuses, StatsType::Handling, "txtHandingValue", stats.txtHandingValue);
  AddPartBonus(bonuses, StatsType::Acc, "txtAccelerationValue", stats.txtAccelerationValue);
}

// A sheet over the tab bar, which leaves the car in view but lets nothing behind it be tapped.
void BuildCarSetup(ui::Builder root, PopupCarSetup& popup) {
  AddSheet(root.BlocksTouch(), 560);
  // As tall as the whole sheet, tab bar included, so the button at the end is placed from the
  // bottom edge of the screen.
  const auto panel = root.Child("Panel").Size(kPageWidth, kTabBarHeight + 560).Bottom(0);
  LabelOf(Ribbon(panel, "", Tone::Cyan).Top(-44)).Named("txtName").Into(popup.txtName);
  AddPartSlots(panel, popup);
  AddPartBonuses(panel, popup);
  SecondaryButton(panel, "ButtonBackToStorage", "BACK TO GARAGE",
                  {popup, &PopupCarSetup::ButtonBackToStorage})
      .Width(600)
      .Bottom(52);
}

// Adds one row and its component. Number, name and state are left to ItemLightUpStar::Init; only
// the stat's icon is fixed here.
void AddStarBonusRow(ui::Builder list, StatsType statsType, PopupLightUpStar& popup) {
  const auto root = ListRow(list, "ItemLightUpStar").Size(820, kBonusRowHeight);
  auto& row = root.Add<ItemLightUpStar>();
  // The position in this list is the row's table id, which PopupLightUpStar::Init counts on when
  // it pairs rows with bonuses.
  popup.lstItemLightUpStar.emplace_back(row);
  row.normalColor = Palette::kMuted;
  row.lightColor = Palette::kAmber;

  Icon(root, "star").Size(72).Left(20).Y(4);
  Heading(root, "txtStarNumber", "", 52)
      .Width(90)
      .Left(100)
      .Y(2)
      .Align(ui::Align::Left)
      .Into(row.txtStarNumber);
  Icon(root, EmblemOf(statsType).icon).Size(76).Left(206).Y(4);
  Caption(root, "txtName", "", 40).StretchX(304, 110).Y(4).Align(ui::Align::Left).Into(row.txtName);
  // Tick and lock share one spot: 24 + 68 / 2 and 32 + 52 / 2 both put the centre 58 from the
  // right edge. Init shows one of the two.
  Icon(root, "tick").Named("objReached").Size(68).Right(24).Y(4).Into(row.objReached);
  root.Image("glyphs/lock")
      .Size(52)
      .Right(32)
      .Y(4)
      .Tint(Palette::kMuted.WithAlpha(0.5f))
      .Into(row.objLock);
}

void BuildLightUpStar(ui::Builder root, PopupLightUpStar& popup) {
  // Below the last row shown lies one gap, so that nothing of the next row shows.
  constexpr float kView = kBonusListPadding + kBonusRowsShown * (kBonusRowHeight + kBonusRowGap);
  // The view is 14 + 7 * (124 + 10) = 952 high, so the card comes to 390 + 12 + 952 + 56 = 1410.
  // The well between its insets is then 964, and the view inside it 952 again.
  constexpr float kHeight = kBonusWellTop + 2 * kBonusViewInset + kView + kBonusWellBottom;
  const auto card = Dialog(root, popup, "STAR BONUSES").Size(940, kHeight);
  const auto total = card.Child("Total").StretchX().Height(140).Top(110).Row(20);
  Icon(total, "star").Size(140);
  Title(total, "txtStar", "", 120).Tint(Palette::kAmber).FitContent().Into(popup.txtStar);
  Paragraph(card, "Collect and evolve cars to earn stars. Each bonus counts for all your cars.")
      .Top(262);

  const auto well = Well(card, "Bonuses").Stretch({40, kBonusWellTop, 40, kBonusWellBottom});
  const auto list = well.Child("View")
                        .Stretch(kBonusViewInset)
                        .Scroll()
                        .Column(kBonusRowGap)
                        .Padding(kBonusListPadding)
                        .FitContent();
  // The table is read while the tree is built, so it must be loaded by then.
  const DB_LightUpStar& table = Tables().DB_LightUpStar;
  for (int id = 0; id < table.Count(); ++id)
    AddStarBonusRow(list, table.GetModel(id).statsType, popup);
}

}  // namespace

// The second parameter of each builder tells which popup type it belongs to.
void RegisterGarageDialogTemplates() {
  RegisterScreen(BuildEvolution);
  RegisterScreen(BuildCarSetup);
  RegisterScreen(BuildLightUpStar);
}

}  // namespace Ostrel
