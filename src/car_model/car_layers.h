#pragma once

// The layers of a car's own objects. The rest of the game's are in race/layers.h.
namespace Ostrel::Layer {

// The garage stage and the car on it.
inline constexpr int Showroom = 8;
// What is drawn of a car.
inline constexpr int CarBody = 9;
// The round, frictionless collider that rides on the road and along the walls.
inline constexpr int CarSmooth = 14;
// Meets other cars, and sets off zones.
inline constexpr int CarCollider = 21;
// Meets traps, and is off while the car is shielded.
inline constexpr int CarTrapCollider = 22;

}  // namespace Ostrel::Layer
