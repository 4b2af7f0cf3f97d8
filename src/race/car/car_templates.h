#pragma once

#include "race/car/car_player.h"
#include "race/computer/car_computer.h"

namespace Ostrel {

// Each makes a whole race car at the top of the scene, still without a model: Init fits one.
// Call them inside a build.
CarPlayer& BuildPlayerCar();
CarComputer& BuildComputerCar();

// The sparks that cars strike.
void RegisterCarEffectTemplates();

}  // namespace Ostrel
