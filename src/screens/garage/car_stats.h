#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "data/records/car_prefs.h"

namespace Ostrel {

struct StatColumns;

// A car's base value, its part, its upgrades and the star bonuses together. A `preview` of the
// stat's own kind of part stands in for the fitted one.
int TotalStat(const CarPrefs& car, StatsType statsType, const CarMaterialPrefs* preview = nullptr);

// The panel of a car's three stats. Numbers count, and bars slide, from what they last showed.
class CarStats : public Component {
 public:
  struct Gauge {
    Ref<ui::Label> txtValue;
    Ref<ui::Slider> slider;
    int value = 0;
    Tween count;
  };

  void Init(const CarPrefs& car, const CarMaterialPrefs* preview = nullptr);
  void UpdateUI(const CarMaterialPrefs* preview);
  void UpdateUI_Stat(StatsType statsType, const CarMaterialPrefs* preview = nullptr);

  Gauge& GaugeOf(StatsType statsType) { return gauges.at(static_cast<size_t>(statsType)); }

  float duration = 0.15f;
  // A larger number still shows whole, over a full bar.
  int max = 800;

 private:
  const CarPrefs* carPrefs = nullptr;
  std::array<Gauge, 3> gauges;
};

// What a part, or a set of them, adds to each stat.
class CarMaterialStats : public Component {
 public:
  void Init(const StatColumns& part);

  Ref<ui::Label> txtHandingValue, txtMaxSpeedValue, txtAccelerationValue;
};

}  // namespace Ostrel
