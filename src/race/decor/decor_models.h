#pragma once

#include "engine/render/mesh.h"

// The game's mascot, a fox in a ninja's hood, and its props. Figures stand on their origin and look
// towards -Z, at the cars coming.
namespace Ostrel::DecorModels {

inline constexpr Vec3 kFoxShoulder{0.95f, 2.15f, 0};
inline constexpr float kBarrelHeight = 3.6f;

// Cheering with both arms.
MeshPtr Fox();
// Without the arm at +X, and that arm, which points up from its shoulder.
MeshPtr WavingFox();
MeshPtr FoxArm();
// What figures stand on: its top is at the origin.
MeshPtr Cloud();
// Each on a cloud.
MeshPtr Log();
MeshPtr Barrel();
// These two are centred on their origin and head along +Z.
MeshPtr Plane();
MeshPtr Dolphin();

}  // namespace Ostrel::DecorModels
