#pragma once

#include "engine/render/mesh.h"
#include "car_model/shape/car_design.h"
#include "car_model/shape/detail.h"

namespace Ostrel {

// Every wheel is built to this size; a car scales it to its own.
inline constexpr float kWheelRadius = 0.5f;
inline constexpr float kWheelWidth = 0.44f;

// A wheel round its centre, with its axle along X and its rim toward +X.
MeshPtr BuildWheel(const RimDesign& rim, Detail detail);

}  // namespace Ostrel
