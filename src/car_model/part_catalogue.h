#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "car_model/shape/car_design.h"

// The looks of the parts that fit every car. Wheels, fronts, rears and paints are listed from part
// number 1, since number 0 is each car's own.
namespace Ostrel {

struct LightDesign {
  // Seen from above, a light is a star of `points` tips, or an oval if it has none.
  int points = 0;
  // How far the notches between the tips reach, as a share of the tips.
  float notch = 1;
  // Spread evenly round the car.
  std::vector<Color> colors;
  // In degrees a second.
  float spin = 0;
  std::optional<ParticleShape> sparks;
};

std::span<const RimDesign> WheelCatalogue();
std::span<const FrontDesign> FrontCatalogue();
std::span<const RearDesign> RearCatalogue();
std::span<const Material> PaintCatalogue();
// From part number 0.
std::span<const LightDesign> LightCatalogue();

}  // namespace Ostrel
