#pragma once

#include <array>

#include "engine/core/math.h"

namespace Ostrel {

class ApplyGravity;
class ApplyTarget;
class BoundChecker;
class CarAudio;
class CarComputer;
class CarFinder;
class CarPlayer;
class CarRevival;
class OrbitRig;
class PlayerInput;
class RaceCamera;

// How the race feels. The scene's builders pass each component through here, and nothing else
// changes a component's defaults. The numbers of the rules themselves are constants beside their
// code. docs/driving.md says which are which, and what depends on what.
namespace Tuning {

extern const float kCarMass;
// Of the point that the road and the walls are felt from.
extern const float kProbeHeight;
// Where a computer car looks for traps from, left to right.
extern const std::array<Vec3, 5> kLaneProbes;

void Apply(CarPlayer& car);
void Apply(PlayerInput& input);
void Apply(CarComputer& car);
void Apply(CarFinder& finder);
void Apply(ApplyTarget& frame);
void Apply(ApplyGravity& gravity);
void Apply(BoundChecker& walls);
void Apply(CarRevival& revival);
void Apply(CarAudio& audio, bool isPlayer);
void Apply(RaceCamera& camera, OrbitRig& rig);

}  // namespace Tuning
}  // namespace Ostrel
