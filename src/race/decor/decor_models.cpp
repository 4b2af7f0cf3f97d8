/*
 * Builds the decor's meshes from simple solids, with helpers for the parts that several models
 * share, such as the fox's head, its armless body and the cloud. Foxes, log and pilot face -Z,
 * toward a player coming from behind, while the plane and the dolphin point along +Z, the way they
 * travel. Each Push moves the frame for what follows and needs its own Pop. Lathe profiles are
 * pairs of radius and height, and band i lies between points i and i + 1.
 */
#include "race/decor/decor_models.h"

#include "engine/render/outline.h"
#include "race/traps/trap_models.h"

namespace Ostrel::DecorModels {
namespace {

// They glow a little: the side that the player sees is often the one in shade.
constexpr Surface Soft(std::uint32_t rgb, float gloss = 0) {
  return {Color::Hex(rgb), gloss, 0.45f};
}

constexpr Surface kSuit = Soft(0x3C4AB0);
constexpr Surface kFur = Soft(0xFF8A2A);
constexpr Surface kCream = Soft(0xFFF2DC);
constexpr Surface kSash = Soft(0xFFC92E);
constexpr Surface kInk = Soft(0x1C1830);
constexpr Surface kBark = Soft(0x8A5630);
constexpr Surface kWood = Soft(0xE6B878);

void BuildArm(MeshBuilder& mesh) {
  // The arm rises from the origin, so turning it swings it about the shoulder, both within a fox
  // and as the separate arm of the waving figure.
  mesh.Smooth(80).Use(kSuit).Cone(kDown * 0.1f, kUp * 1.15f, 0.38f, 0.3f, 6);
  mesh.Use(kCream).Sphere(kUp * 1.35f, 0.4f, 7);
}

void AddArm(MeshBuilder& mesh, float angle) {
  // The angle is counted from straight up: 55 raises the arm outward, 140 lets it hang.
  mesh.Placed({.at = kFoxShoulder, .turn = {0, 0, -angle}}, [&] { BuildArm(mesh); });
}

void AddHead(MeshBuilder& mesh) {
  mesh.Smooth(80).Use(kSuit).Ellipsoid(kZero, {1.5f, 1.3f, 1.3f}, 12);
  mesh.Use(kFur).Ellipsoid({0, -0.12f, -0.62f}, {1.2f, 0.72f, 0.78f}, 10);
  mesh.Use(kCream).Ellipsoid({0, -0.48f, -1.05f}, {0.62f, 0.36f, 0.5f}, 8);
  mesh.Use(kInk).Sphere({0, -0.34f, -1.53f}, 0.16f, 5);
  // The band stands just off the hood: at height 0.85 the hood's half width is about 1.13 and the
  // band's radius 1.2.
  mesh.Use(kSash).Lathe({{1.42f, 0.42f}, {1.2f, 0.85f}}, 12);
  mesh.Mirrored([&] {
    const Vec3 look = Normalized({0.32f, 0.18f, -1});
    mesh.Use(kInk).Disc({0.5f, 0.06f, -1.35f}, look, 0.21f, 8);
    // The glint lies 0.03 further forward than the eye, or the eye would cover it.
    mesh.Use(kCream).Disc({0.45f, 0.14f, -1.38f}, look, 0.07f, 5);
    mesh.Use(kFur).Cone({0.78f, 0.8f, 0}, {1.3f, 2.15f, 0}, 0.58f, 0, 6);
    mesh.Use(kCream).Cone({0.84f, 1, -0.3f}, {1.22f, 1.85f, -0.16f}, 0.3f, 0, 4);
  });
  // The knot's loose ends are outside the mirrored part, so they hang on one side only.
  mesh.Use(kSash).Push({{1.2f, 0.6f, 0.6f}});
  mesh.Extrude(
          {{0, 0}, {1.2f, 0.55f}, {1.35f, 0.1f}, {0.5f, -0.05f}, {1.25f, -0.35f}, {0.95f, -0.7f}},
          0.1f)
      .Pop();
}

void AddArmlessFox(MeshBuilder& mesh) {
  mesh.Smooth(80).Use(kSuit);
  mesh.Lathe(
      {{0, 0.35f}, {0.85f, 0.55f}, {1.1f, 1.05f}, {1.12f, 1.4f}, {0.95f, 2.1f}, {0.6f, 2.7f}}, 9,
      [](int band, int) { return band == 2 ? kSash : kSuit; });
  mesh.Mirrored([&] { mesh.Use(kInk).Ellipsoid({0.55f, 0.25f, -0.2f}, {0.42f, 0.34f, 0.62f}, 7); });
  // The tail starts behind the body and leans 58 degrees to one side, so it shows past the body
  // from the front.
  mesh.Push({.at = {-0.4f, 0.8f, 0.7f}, .turn = {25, 0, 58}});
  mesh.Lathe({{0.2f, 0}, {0.62f, 1}, {0.6f, 1.7f}, {0.36f, 2.2f}, {0, 2.65f}}, 7,
             [](int band, int) { return band < 2 ? kFur : kCream; })
      .Pop();
  mesh.Placed({kUp * 3.55f}, [&] { AddHead(mesh); });
}

void BuildFox(MeshBuilder& mesh) {
  AddArmlessFox(mesh);
  mesh.Mirrored([&] { AddArm(mesh, 55); });
}

void BuildWavingFox(MeshBuilder& mesh) {
  AddArmlessFox(mesh);
  // Only the flipped side gets an arm. The other shoulder stays bare for the separate arm that the
  // waving figure swings.
  mesh.Placed({.scale = {-1, 1, 1}}, [&] { AddArm(mesh, 140); });
}

void BuildCloud(MeshBuilder& mesh) {
  mesh.Smooth(80).Use(Color::Hex(0xF6F8FF), 0, 0.65f);
  mesh.Ellipsoid({0, -0.8f, 0}, {2.1f, 1.1f, 1.9f}, 9);
  mesh.Ellipsoid({-1.9f, -0.95f, -0.2f}, {1.25f, 0.8f, 1.2f}, 7)
      .Ellipsoid({1.85f, -0.85f, -0.3f}, {1.35f, 0.9f, 1.2f}, 7);
}

void BuildLog(MeshBuilder& mesh) {
  BuildCloud(mesh);
  // One surface for each band between the six profile points below; a new point needs a new entry,
  // or at() throws.
  const std::array<Surface, 5> bands{kWood, kBark, kSash, kBark, kWood};
  mesh.Push({.turn = {-10, 0, 8}}).Smooth(50);
  mesh.Lathe({{0, 0}, {1.05f, 0}, {1, 2.3f}, {1, 2.8f}, {0.95f, 3.6f}, {0, 3.6f}}, 8,
             [&](int band, int) { return bands.at(band); });
  mesh.Use(kBark).Cone({0.7f, 1.3f, 0}, {1.8f, 2.1f, 0}, 0.36f, 0.24f, 5);
  mesh.Use(Soft(0x58C848)).Ellipsoid({2.05f, 2.5f, 0}, {0.32f, 0.55f, 0.12f}, 7);
  // The eyes are placed before the Pop so that they tilt with the log.
  mesh.Mirrored([&] { mesh.Use(kInk).Disc({0.38f, 1.75f, -1}, kBack, 0.16f, 6); }).Pop();
}

void BuildBarrel(MeshBuilder& mesh) {
  BuildCloud(mesh);
  const float top = kBarrelHeight;
  // The profile climbs the outside, crosses the rim and dips 0.5 to the middle. That last band, 7,
  // is dark and passes for the hollow; bands 1 and 4 are the hoops. The ten sides must stay an
  // even number, or two staves of one colour would meet at the seam.
  mesh.Smooth(30).Lathe(
      {{1.6f, 0},
       {1.85f, 0.6f},
       {1.93f, 0.95f},
       {2.05f, top / 2},
       {1.93f, top - 0.95f},
       {1.85f, top - 0.6f},
       {1.65f, top},
       {1.4f, top},
       {0, top - 0.5f}},
      10, [](int band, int stave) {
        if (band == 7) return kInk;
        return band == 1 || band == 4 ? Trim::kIron : Soft(stave % 2 == 0 ? 0xC98A45 : 0xB57636);
      });
}

// The body and the wings, built along Y and stood up.
void AddFuselage(MeshBuilder& mesh, const Surface& body, const Surface& wings) {
  // The turn sends Y to +Z, so the end at 3.4 is the nose, and bands from 1.6 onward take the
  // cream colour.
  mesh.Push({.turn = {90, 0, 0}}).Smooth(60);
  mesh.Lathe({{0, -4.2f},
              {0.35f, -4},
              {1.05f, -0.8f},
              {1.2f, 1.6f},
              {1.05f, 2.6f},
              {0.3f, 2.8f},
              {0, 3.4f}},
             8, [&](int band, int) { return band > 2 ? kCream : body; });
  const auto wing = [&](const Vec3& at, const Vec2& size) {
    mesh.Push({at})
        .Use(wings)
        .Extrude(RoundedRectangleOutline(size, size.y * 0.45f, 2), 0.24f)
        .Pop();
  };
  // In the turned frame Z points down: 0.7 puts this wing below the body, and -2 puts the wider
  // one above it, where the struts reach. The third is the tailplane.
  wing({0, 1, 0.7f}, {8.5f, 2});
  wing({0, 1.5f, -2}, {10, 2.1f});
  wing({0, -3.5f, -0.1f}, {3.8f, 1.2f});
  mesh.Pop();
}

// The struts between the wings, and the wheels on their legs.
void AddStruts(MeshBuilder& mesh) {
  mesh.Flat().Mirrored([&] {
    mesh.Use(kCream).Beam({3.1f, -0.7f, 1}, {3.4f, 2, 1.5f}, 0.18f, 0.4f);
    mesh.Use(kInk)
        .Cylinder({1, -1.6f, 1.4f}, {1.4f, -1.6f, 1.4f}, 0.55f, 7)
        .Beam({0.6f, -0.7f, 1.3f}, {1, -1.6f, 1.4f}, 0.2f, 0.2f);
  });
}

// A string of pennants in tow.
void AddPennants(MeshBuilder& mesh) {
  for (int i = 0; i < 5; ++i) {
    // The pennants are 1.5 wide and 1.7 apart, so they never touch. Their turns alternate between
    // -70 and -110 degrees, 20 to either side of the string's line. The last hangs at -12.2,
    // before the string ends at -13.
    mesh.Push({.at = {0.25f * std::sin(i * 1.7f), 0, -5.4f - i * 1.7f},
               .turn = {0, -70 + i % 2 * -40, 0}});
    mesh.Use(i % 2 == 0 ? Soft(0xFF5FA8) : kCream)
        .Extrude({{-0.75f, 0}, {0.75f, 0}, {0, -1.5f}}, 0.06f)
        .Pop();
  }
  mesh.Use(kInk).Beam({0, 0, -4}, {0, 0, -13}, 0.08f, 0.08f);
}

void BuildPlane(MeshBuilder& mesh) {
  constexpr Surface kBody = Soft(0x18B4E8, 0.7f), kWing = Soft(0xFFC92E, 0.5f);
  AddFuselage(mesh, kBody, kWing);
  AddStruts(mesh);
  // The tail fin.
  mesh.Push({.turn = {0, -90, 0}})
      .Use(kBody)
      .Extrude({{-2.6f, 0.3f}, {-3.7f, 1.9f}, {-4.3f, 1.8f}, {-4.1f, 0}}, 0.2f)
      .Pop();
  // The head faces backward on a plane flying forward, so the pilot looks round at the player.
  mesh.Placed({.at = {0, 1.6f, -0.7f}, .turn = {0, 25, 0}, .scale = Vec3(0.8f)},
              [&] { AddHead(mesh); });
  AddPennants(mesh);
}

void BuildDolphin(MeshBuilder& mesh) {
  // Within this function kBack is a colour and hides the direction of the same name that the log's
  // eyes use.
  constexpr Surface kBack = Soft(0x3C9BE8, 0.7f), kBelly = Soft(0xE8F6FF, 0.5f);
  // Place along the body, height of the arched spine there, and radius.
  constexpr std::array<Vec3, 9> kSpine{{{-3.6f, -1, 0.14f},
                                        {-2.6f, -0.45f, 0.36f},
                                        {-1.3f, -0.05f, 0.8f},
                                        {0.2f, 0.1f, 1.08f},
                                        {1.5f, 0, 1},
                                        {2.3f, -0.18f, 0.76f},
                                        {2.7f, -0.5f, 0.34f},
                                        {3.4f, -0.72f, 0.24f},
                                        {3.6f, -0.78f, 0.05f}}};
  std::vector<std::vector<Vec3>> rings;
  for (const Vec3& cut : kSpine) {
    auto& ring = rings.emplace_back();
    // Each ring stands across the body at the cut's place, lifted to the spine and narrowed to 0.9
    // of its height.
    for (const Vec2& p : CircleOutline(cut.z, 8)) ring.emplace_back(p.x * 0.9f, p.y + cut.y, cut.x);
  }
  mesh.Smooth(80).Use(kBack).Loft(
      rings, {.surfaceAt = [&](int, int side) { return side == 5 || side == 6 ? kBelly : kBack; }});
  mesh.Push({.turn = {0, -90, 0}})
      .Extrude({{0.8f, 0.9f}, {0, 1.9f}, {-0.9f, 2.2f}, {-0.6f, 1.4f}, {-0.8f, 0.7f}}, 0.2f)
      .Pop();
  mesh.Mirrored([&] {
    // The tail fins are tipped 62 degrees from upright, so they lie nearly flat, as a dolphin's
    // do.
    mesh.Use(kBack).Push({.at = {0, -0.95f, -3.4f}, .turn = {62, 0, 0}});
    mesh.Extrude({{0, 0.3f}, {0.9f, -0.1f}, {1.5f, -1.1f}, {0.6f, -0.8f}, {0, -0.5f}}, 0.16f).Pop();
    // Two nested frames, first laying the flipper flat and then sweeping it, hence the two Pops.
    mesh.Push({.at = {0.7f, -0.5f, 1.1f}, .turn = {90, 0, 0}}).Push({.turn = {0, -35, 0}});
    mesh.Extrude({{0, 0.4f}, {0.9f, 0}, {1.4f, -0.9f}, {0, -0.4f}}, 0.14f).Pop().Pop();
    mesh.Use(kInk).Sphere({0.64f, 0, 2.15f}, 0.14f, 5);
  });
}

}  // namespace

MeshPtr Fox() { return SharedMesh<BuildFox>(); }
MeshPtr WavingFox() { return SharedMesh<BuildWavingFox>(); }
MeshPtr FoxArm() { return SharedMesh<BuildArm>(); }
MeshPtr Cloud() { return SharedMesh<BuildCloud>(); }
MeshPtr Log() { return SharedMesh<BuildLog>(); }
MeshPtr Barrel() { return SharedMesh<BuildBarrel>(); }
MeshPtr Plane() { return SharedMesh<BuildPlane>(); }
MeshPtr Dolphin() { return SharedMesh<BuildDolphin>(); }

}  // namespace Ostrel::DecorModels
