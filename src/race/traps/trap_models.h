#pragma once

#include "engine/render/mesh_builder.h"

// The paints and fittings that all traps share, so that they read as one family.
namespace Ostrel::Trim {

// They glow a little, so that a trap stands out against the light and at night.
inline constexpr Surface kRed{Color::Hex(0xF01E28), 0.45f, 0.42f};
inline constexpr Surface kDarkRed{Color::Hex(0xA80F1C), 0.3f, 0.35f};
inline constexpr Surface kBareSteel{Color::Hex(0xD5DDE8), 0.9f, 0.3f};
inline constexpr Surface kIron{Color::Hex(0x4A5366), 0.5f, 0.2f};
inline constexpr Surface kTar{Color::Hex(0x1D2029), 0.2f, 0.1f};
inline constexpr Surface kWhitePaint{Color::Hex(0xFAFAFA), 0.3f, 0.5f};
inline constexpr Surface kAmber{Color::Hex(0xFFC21A), 0, 1};
inline constexpr Surface kMarkRed{Color::Hex(0xF0303A), 0, 0.8f};
inline constexpr Surface kMarkWhite{Color::Hex(0xFFE9E4), 0, 0.8f};

// Slanted stripes on a band. `place` takes x from 0 to `width` and y from 0 to 1, right and up.
void Stripes(MeshBuilder& mesh, float width, const Surface& first, const Surface& second,
             const std::function<Vec3(float, float)>& place);
// Red and white, facing -Z.
void StripedPanel(MeshBuilder& mesh, const Vec3& center, const Vec2& size);
// Banded in red and white, on a foot, with a lamp on top.
void Post(MeshBuilder& mesh, const Vec3& foot, float height, float radius);
void Lamp(MeshBuilder& mesh, const Vec3& foot, float radius = 0.45f);
void Spike(MeshBuilder& mesh, const Vec3& root, const Vec3& reach, float radius);
// A triangle with an exclamation mark, facing -Z.
void WarningSign(MeshBuilder& mesh, const Vec3& center, float radius);

}  // namespace Ostrel::Trim

// The moving parts. Each is built once and shared by all traps.
namespace Ostrel::TrapModels {

inline constexpr float kHammerReach = 4;
inline constexpr Vec3 kHammerHead{3.2f, 2.2f, 2.2f};
inline constexpr float kPendulumReach = 5.7f;
inline constexpr float kMaceRadius = 1.45f;
inline constexpr float kRotorRadius = 4;
inline constexpr Vec3 kGate{5.9f, 3.8f, 0.8f};
inline constexpr Vec3 kRam{4, 4.2f, 2};
inline constexpr Vec3 kContainer{4.1f, 4, 7};
inline constexpr Vec3 kSpikeBed{5, 3.4f, 3.4f};
inline constexpr float kCrate = 2.6f;

// These turn about Z; the first has a radius of 1, and arms hang towards -Y.
MeshPtr SawBlade();
MeshPtr SpinnerBars();
MeshPtr Rotor();
MeshPtr Hammer();
MeshPtr Mace();
// These stand on their origin.
MeshPtr Gate();
MeshPtr Ram();
MeshPtr Container();
MeshPtr SpikeBed();
MeshPtr Squid();
// These are centred on it. The bomb has a radius of 1.
MeshPtr Crate();
MeshPtr BombBall();
inline constexpr Vec3 kFuseTip{0.55f, 1.85f, 0};
// Points along +Z.
MeshPtr LaserHead();

}  // namespace Ostrel::TrapModels

namespace Ostrel {

// Runs `Build` the first time, and gives the same mesh ever after.
template <void (*Build)(MeshBuilder&)>
MeshPtr SharedMesh() {
  static const MeshPtr kMesh = [] {
    MeshBuilder mesh;
    Build(mesh);
    return mesh.Build();
  }();
  return kMesh;
}

}  // namespace Ostrel
