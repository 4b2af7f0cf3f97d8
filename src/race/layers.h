#pragma once

#include "engine/scene/object.h"
#include "car_model/car_layers.h"

namespace Ostrel {

// A collider on any layer but these and the car's own meets nothing.
namespace Layer {
inline constexpr int Road = 10;
inline constexpr int Wall = 11;
// Whatever harms a car, solid or a pad's trigger: computer cars steer round it, no car revives near
// it, and a shielded car passes through it.
inline constexpr int Trap = 12;
// Triggers that every car sets off, shielded or not: the finish, decor zones, the breaking window.
inline constexpr int Zone = 13;
// Loose and harmless pieces, which land on the road.
inline constexpr int Debris = 15;
// Ground, water and boxes off the road, which wreck a car whose wall sensor touches them.
inline constexpr int OutOfRoad = 16;
inline constexpr int WallSensor = 17;
// Meets nothing, but no car revives near it. Laid before a jump, it leaves room to gather speed.
inline constexpr int RunUp = 18;
}  // namespace Layer

namespace Mask {
inline constexpr LayerMask Road = MaskOf(Layer::Road);
inline constexpr LayerMask Wall = MaskOf(Layer::Wall);
inline constexpr LayerMask Trap = MaskOf(Layer::Trap);
inline constexpr LayerMask NoRevival = MaskOf(Layer::Trap, Layer::RunUp);
}  // namespace Mask

// Tells the world's physics which of these layers meet.
void SetUpRaceLayers();

}  // namespace Ostrel
