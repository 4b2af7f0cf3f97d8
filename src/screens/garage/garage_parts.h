#pragma once

#include "screens/garage/car_stats.h"
#include "screens/garage/star_ui.h"
#include "screens/kit/kit.h"

// What the templates of the garage's screens share.
namespace Ostrel {

struct Emblem {
  std::string_view caption;
  std::string_view icon;
};

Emblem EmblemOf(StatsType statsType);
Emblem EmblemOf(MaterialType kind);

// Above the car on the stage: its name, its stars and its three stats.
void AddNameplate(ui::Builder root, Ref<ui::Label>& txtName, Ref<StarUI>& starUI,
                  Ref<CarStats>& carStats);

// A dark sheet across the bottom of the screen that reaches `height` above the tab bar. Returns the
// part of it that the bar leaves free.
ui::Builder AddSheet(ui::Builder root, float height);

// Moves the pivot of a placed tutorial target so that a hole `holeOffset` from it is centred on it.
ui::Builder AimedAt(ui::Builder target, Vec2 holeOffset);

}  // namespace Ostrel
