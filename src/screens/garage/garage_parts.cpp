/*
 * Holds the building blocks that several garage screens share: captions and icons for stats and
 * parts, the nameplate above the car, the bottom sheet and the aiming of tutorial targets. The
 * lookup tables are indexed by enum value, so their order must follow StatsType and MaterialType;
 * an index past the end throws through at().
 */
#include "screens/garage/garage_parts.h"

namespace Ostrel {
namespace {

// Fills `gauge` with its value label and bar, through which CarStats later shows the numbers.
void AddGauge(ui::Builder panel, StatsType statsType, CarStats::Gauge& gauge) {
  // By StatsType.
  constexpr std::array kValueNames = {"txtHandingValue", "txtMaxSpeedValue",
                                      "txtAccelerationValue"};
  const Emblem emblem = EmblemOf(statsType);
  const auto tile = ListRow(panel, "Gauge").Size(332, 124);
  Icon(tile, emblem.icon).Size(76).Left(14).Y(3);
  Caption(tile, "Caption", emblem.caption, 21)
      .StretchX(100, 10)
      .Top(10)
      .Align(ui::Align::Left)
      .Tint(Palette::kMuted);
  Heading(tile, kValueNames.at(static_cast<size_t>(statsType)), "0", 46)
      .StretchX(100, 18)
      .Top(31)
      .Align(ui::Align::Left)
      .Into(gauge.txtValue);
  ProgressBar(tile, "Bar", Tone::Cyan).Height(18).StretchX(98, 18).Bottom(19).Into(gauge.slider);
}

}  // namespace

Emblem EmblemOf(StatsType statsType) {
  constexpr std::array<Emblem, 3> kEmblems{
      {{"HANDLING", "handling"}, {"SPEED", "speed"}, {"ACCELERATION", "acceleration"}}};
  return kEmblems.at(static_cast<size_t>(statsType));
}

Emblem EmblemOf(MaterialType kind) {
  constexpr std::array<Emblem, 5> kEmblems{{{"WHEELS", "wheel"},
                                            {"FRONT", "front"},
                                            {"REAR", "rear"},
                                            {"PAINT", "paint"},
                                            {"LIGHT", "light"}}};
  return kEmblems.at(static_cast<size_t>(kind));
}

void AddNameplate(ui::Builder root, Ref<ui::Label>& txtName, Ref<StarUI>& starUI,
                  Ref<CarStats>& carStats) {
  const auto page = PageColumn(root);
  Title(page, "txtName", "", 76).Width(700).Top(8).Into(txtName);
  AddStars(page, 56).Top(98).Into(starUI);
  const auto panel = page.Child("Stats").StretchX().Height(124).Top(164).Row(12);
  // The component must exist before the loop, which stores each gauge's widgets inside it.
  carStats = panel.Add<CarStats>();
  for (const StatsType stat : kStatsTypes) AddGauge(panel, stat, carStats->GaugeOf(stat));
}

ui::Builder AddSheet(ui::Builder root, float height) {
  const auto sheet = root.Image("Sheet", "kit/sheet")
                         .StretchX()
                         .Height(kTabBarHeight + height)
                         .Bottom(0)
                         .BlocksTouch();
  // The bottom inset takes the tab bar off again: for a height of 560 the sheet is 560 plus the
  // bar, and this child is 560.
  return sheet.Child("Free").Stretch({0, 0, 0, kTabBarHeight});
}

ui::Builder AimedAt(ui::Builder target, Vec2 holeOffset) {
  // Pivot plus offset must give the centre. For a target of 600 by 160 and an offset of {6, 80},
  // the pivot is {0.49, 0}: 294 + 6 = 300 and 0 + 80 = 80. The size must already be set, since it
  // divides.
  const Vec2 pivot = Vec2(0.5f) - holeOffset / target.GetRect().Size();
  return target.Pivot(pivot.x, pivot.y);
}

}  // namespace Ostrel
