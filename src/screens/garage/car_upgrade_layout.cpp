/*
 * Builds the screen on which a car's parts are upgraded. BuildCarUpgrade lays out a sheet with the
 * star progress on top and, in one shared space below it, a list of upgrade rows and an evolution
 * panel. The builders make the objects, put references to them into PopupCarUpgrade and
 * ItemCarMaterialUpgrade, and bind the buttons to those classes. No particular car is known here,
 * so pips and slots are made for the largest number of levels in the tables, which must be loaded
 * first.
 */
#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "data/data_connector.h"
#include "data/keys.h"
#include "screens/garage/garage_parts.h"
#include "screens/garage/popup_car_upgrade.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

// Exactly holds its contents: 626 - 22 - 16 leaves 588, of which the progress takes 124 and three
// rows with two gaps 3 * 148 + 2 * 10 = 464. Change one of these and the others have to follow.
constexpr float kSheetHeight = 626;
constexpr float kRowHeight = 148;
constexpr float kProgressHeight = 124;
// As far in from the screen's edge as the page's column lies on the narrowest screen.
constexpr float kEdge = (1080 - kPageWidth) / 2;

// Shares a row's width among those of its children that show.
class EvenWidths : public Component {
 public:
  void OnLateFrame() override {
    const Object& row = GetObject();
    const auto shown =
        static_cast<float>(std::ranges::count_if(row.Children(), &Object::IsActiveSelf));
    const float gap = row.Require<ui::Layout>().spacing.x;
    const Vec2 size = row.Require<ui::Rect>().Size();
    for (Object& child : row.Children()) {
      // The widths and the gaps between them fill the row: 556 wide with a gap of 8 and 6 shown
      // gives 564 / 6 - 8 = 86, and 6 * 86 + 5 * 8 = 556. Hidden children are sized too but don't
      // count; max avoids dividing by zero when none shows.
      ui::Rect::Of(child).SetSize({(size.x + gap) / std::max(shown, 1.0f) - gap, size.y});
    }
  }
};

// The most levels that any star of any part has.
int MostLevels() {
  int most = 0;
  for (const auto& [carType, car] : Tables().DB_Car_PriceUpgrade.GetDB()) {
    for (const auto& star : car.lstDB_Car_UpgradeStats_Model) most = std::max(most, star.Count());
  }
  return most;
}

ui::Builder AddPipRow(ui::Builder parent, std::string name, float gap) {
  const auto row = parent.Child(std::move(name)).Row(gap);
  // EvenWidths reads the gap from the row's Layout, so the two belong on one object.
  row.Add<EvenWidths>();
  return row;
}

// Sparkles that fly out from the middle of `layer` and shrink away.
void Burst(const Object& layer) {
  for (Object& spark : layer.Children()) {
    const int index = spark.SiblingIndex();
    const float reach = index % 2 == 0 ? 150 : 95;
    // The sparks stand evenly round a circle: of 12, number 3 flies at 90 degrees, and as an odd
    // one only 95 units instead of 150.
    const Vec3 way = Euler(0, 0, 360.0f * index / layer.ChildCount()) * kRight;
    // A burst may start within half a second of the last, whose tweens would pull against the new
    // start.
    Tweens::KillAllOf(spark);
    spark.SetLocalPosition(kZero);
    spark.SetLocalScale(1);
    Tweens::MoveLocal(spark, way * reach, 0.5f);
    Tweens::Scale(spark, 0, 0.5f).SetEase(Ease::InQuad);
  }
}

// The sparks begin at scale 0 and end there, so the layer is invisible between bursts.
Action<> AddBurst(ui::Builder parent) {
  Object& layer = parent.Child("Burst").GetObject();
  for (int i = 0; i < 12; ++i) {
    ui::Builder(layer)
        .Image("kit/sparkle")
        .Size(64)
        .Scale(0)
        .Tint(i % 2 == 0 ? Palette::kSky : Palette::kAmber);
  }
  return {layer, [&layer] { Burst(layer); }};
}

void AddUpgradeRow(ui::Builder list, StatsType statsType, PopupCarUpgrade& popup) {
  const auto root = ListRow(list, "ItemCarMaterialUpgrade").Size(kPageWidth, kRowHeight);
  auto& row = root.Add<ItemCarMaterialUpgrade>();
  popup.lstItemCarMaterialUpgrade.emplace_back(row);
  root.Into(row.imgBG);
  row.imgBgNormal = ToneSprite("row", Tone::Navy);
  row.imgBgMax = ToneSprite("row", Tone::Dark);

  const Emblem part = EmblemOf(PartOfStat(statsType));
  const auto icon = Icon(root, part.icon).Size(112).Left(20).Y(4);
  const auto words = root.Child("Words").Size(460, 56).Left(152).Top(18).Row(16).Gather(0, 0.5f);
  Heading(words, "Part", part.caption, 44).FitContent();
  Caption(words, "Stat", EmblemOf(statsType).caption, 24).Tint(Palette::kSky).FitContent();
  Heading(root, "txtNumber", "", 42)
      .Width(110)
      .Right(312)
      .Top(20)
      .Align(ui::Align::Right)
      .Into(row.txtNumber);
  const auto pips = AddPipRow(root, "Pips", 8).Size(556, 28).Left(152).Bottom(32);
  for (int i = 0, count = MostLevels(); i < count; ++i)
    pips.Image("kit/rect_small").Into(row.lstProgress);

  const auto button = PriceButton(root, "ButtonUpgrade", row.txtPrice,
                                  {row, &ItemCarMaterialUpgrade::ButtonUpgrade}, "coin", 46);
  AimedAt(button.Size(268, 120).Right(16).Y(2), {6, 80}).Into(row.objButtonUpgrade);
  RedDot<DotUpgradeEquipment>(button);
  // RedDot has just added this component, so the stat can only be set now.
  button.Get<DotUpgradeEquipment>().statsType = statsType;

  // Same size and right offset as the price button, whose place it takes.
  const auto top = root.Child("objMax").Size(268, 120).Right(16).Y(4).Row(10).Into(row.objMax);
  Icon(top, "crown").Size(72);
  Title(top, "Label", "MAX", 52).Tint(Palette::kAmber).FitContent();
  row.upgradeEffect = AddBurst(icon);
}

// The way from the car's star to the next.
void AddStarProgress(ui::Builder page, PopupCarUpgrade& popup) {
  const auto well = Well(page, "StarProgress").Size(kPageWidth, kProgressHeight - 12).Top(0);
  AddStars(well, 48, "starUI_Current").Left(24).Top(10).Into(popup.starUI_Current);
  AddStars(well, 48, "starUI_Target").Right(24).Top(10).Into(popup.starUI_Target);
  // Shares the right-hand corner with the target stars, for a car that has no next star.
  Title(well, "objMax", "TOP STAR", 36)
      .Width(300)
      .Right(28)
      .Top(12)
      .Align(ui::Align::Right)
      .Tint(Palette::kAmber)
      .Into(popup.objMax);
  well.Image("glyphs/chevrons").Size(48).Top(10).Tint(Palette::kMuted);

  const auto bar = AddPipRow(well, "Levels", 6).StretchX(26).Height(22).Bottom(20);
  // One slot for each level of each of the three parts: if the longest star has 5 levels, 15
  // slots. A slot and its lit image get the same index in their two lists.
  for (int i = 0, count = 3 * MostLevels(); i < count; ++i) {
    const auto slot = bar.Image("Slot", "kit/rect_small").Tint(Palette::kMuted.WithAlpha(0.2f));
    slot.Into(popup.objStar_MaterialLevels)
        .Image("Lit", "kit/rect_small")
        .Stretch()
        .Tint(Palette::kAmber)
        .Into(popup.objStar_MaterialLevel_Reals);
  }
}

void AddEvolutionPanel(ui::Builder panel, PopupCarUpgrade& popup) {
  const auto card = Card(panel, "Card", Tone::Purple).Stretch();
  Title(card, "Heading", "READY TO EVOLVE!", 64, ToneInk(Tone::Purple)).Top(36);
  const auto stars = card.Child("Stars").StretchX().Height(120).Top(136).Row(22);
  AddStars(stars, 64, "starUI_Evolution_Current").Into(popup.starUI_Evolution_Current);
  Pulsing(Icon(stars, "evolution").Size(120));
  AddStars(stars, 64, "starUI_Evolution_Target").Into(popup.starUI_Evolution_Target);

  // Clear of where the rows' buttons were, so that one tap too many on those evolves nothing.
  const auto button = PriceButton(card, "ButtonEvolution", popup.txtEvolutionPrice,
                                  {popup, &PopupCarUpgrade::ButtonEvolution}, "coin");
  LabelOf(button.Width(420).Bottom(40)).Named("txtEvolutionPrice");
  Sparkles(card);
}

void BuildCarUpgrade(ui::Builder root, PopupCarUpgrade& popup) {
  popup.ignoreMaskClose = true;
  AddNameplate(root.BlocksTouch(), popup.txtName, popup.starUI, popup.carStats);
  const auto column = PageColumn(root);
  AimedAt(BackButton(column, {popup, &PopupCarUpgrade::ButtonClose}).Left(0).Top(24), {6, 80})
      .Into(popup.objButtonBack);

  const std::string gift =
      fmt::format(StringKeys::plus, FirstReward(Tables().GetFreeCoinInUpgrade()).number);
  // At the screen's edge rather than the column's, so that on a wide screen it keeps off the car.
  const auto freeCoins = VideoButton(root, "ButtonFreeCoin", gift, popup.videoAndTicket,
                                     {popup, &PopupCarUpgrade::ButtonFreeCoin}, 42);
  const float aboveSheet = kTabBarHeight + kSheetHeight + 16;
  Icon(*LabelOf(freeCoins.Size(300, 120).Right(kEdge).Bottom(aboveSheet)).GetObject().Parent(),
       "coin")
      .Size(54);

  const auto page = AddSheet(root, kSheetHeight).Child("Column").Width(kPageWidth).StretchY(22, 16);
  AddStarProgress(page, popup);
  // Used for the rows and the evolution panel alike, so that both fill exactly the same space.
  const ui::Insets belowProgress(0, kProgressHeight, 0, 0);
  const auto rows =
      page.Child("objBGUpgrade").Stretch(belowProgress).Column(10).Into(popup.objBGUpgrade);
  for (const StatsType stat : kStatsTypes) AddUpgradeRow(rows, stat, popup);
  AddEvolutionPanel(page.Child("objBGEvolution").Stretch(belowProgress).Into(popup.objBGEvolution),
                    popup);
}

}  // namespace

void RegisterCarUpgradeTemplate() { RegisterScreen(BuildCarUpgrade); }

}  // namespace Ostrel
