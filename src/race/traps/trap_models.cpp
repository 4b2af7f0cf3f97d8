/*
 * Builds the trap meshes in code. The Trim functions draw shared fittings into a caller's
 * MeshBuilder, the Build functions combine them into whole parts, and the functions at the end
 * hand each Build function to SharedMesh, which keeps the result. The builder carries its
 * transforms and current surface from one call to the next, so a Push needs its Pop, and Use must
 * come before the shape it paints.
 */
#include "race/traps/trap_models.h"

#include "engine/render/outline.h"

namespace Ostrel::Trim {

void Stripes(MeshBuilder& mesh, float width, const Surface& first, const Surface& second,
             const std::function<Vec3(float, float)>& place) {
  // Stripes are about 0.9 wide, stretched to fill the width exactly: 3.3 / 0.9 rounds to 4 stripes
  // of 0.825. A narrow band still gets two.
  const int count = std::max(ToInt(std::round(width / 0.9f)), 2);
  const auto x = [&](int i) { return width * std::clamp(i, 0, count) / count; };
  for (int i = 0; i <= count; ++i) {
    mesh.Use(i % 2 == 0 ? first : second);
    // The bottom edge lags the top by one stripe, which makes the slant. With a step of 0.825,
    // quad 1 spans 0.825 to 1.65 at the top and 0 to 0.825 at the bottom. Clamping squares off the
    // ends: the first and last quads shrink to triangles, hence one quad more than the count.
    mesh.Quad(place(x(i), 1), place(x(i + 1), 1), place(x(i), 0), place(x(i - 1), 0));
  }
}

void StripedPanel(MeshBuilder& mesh, const Vec3& center, const Vec2& size) {
  Stripes(mesh, size.x, kRed, kWhitePaint,
          [&](float x, float y) { return center + Vec3(x - size.x / 2, (y - 0.5f) * size.y, 0); });
}

void Post(MeshBuilder& mesh, const Vec3& foot, float height, float radius) {
  constexpr int kBands = 5;
  std::vector<Vec2> profile{{radius * 1.5f, 0}};
  // Six rings bound the five bands, spread evenly from 0.5 up to the top, so a height of 5.5 gives
  // bands 1 high. The height must be above 0.5, or the profile would fold back down.
  for (int i = 0; i <= kBands; ++i)
    profile.emplace_back(radius, Mix(0.5f, height, 1.0f * i / kBands));
  profile.emplace_back(0, height);
  mesh.Push({foot}).Smooth(65).Lathe(profile, 6, [](int band, int) {
    // Band 0 is the flared foot and band 6 the flat top, both iron; bands 1, 3 and 5 between them
    // are red.
    return band == 0 || band > kBands ? kIron : band % 2 == 1 ? kRed : kWhitePaint;
  });
  // The post's transform is popped first, so the lamp's place has to include the foot again.
  Lamp(mesh.Pop().Flat(), foot + kUp * height, std::max(radius * 0.8f, 0.4f));
}

void Lamp(MeshBuilder& mesh, const Vec3& foot, float radius) {
  // Drawn for a radius of 1 and scaled as a whole, so the height follows the radius: 0.6 gives a
  // lamp 1.14 high.
  mesh.Push({.at = foot, .scale = Vec3(radius)}).Use(kAmber);
  mesh.Lathe({{1, 0}, {0.85f, 1.4f}, {0, 1.9f}}, 5).Pop();
}

// The cone is drawn along +Y and then turned, so `reach` gives both its direction and its length.
void Spike(MeshBuilder& mesh, const Vec3& root, const Vec3& reach, float radius) {
  mesh.PushMatrix(Compose(root, FromToRotation(kUp, reach))).Use(kBareSteel);
  mesh.Lathe({{radius, 0}, {0, glm::length(reach)}}, 5).Pop();
}

void WarningSign(MeshBuilder& mesh, const Vec3& center, float radius) {
  const auto triangle = [](float r) {
    return std::vector<Vec2>{{0, r}, {-0.866f * r, -r / 2}, {0.866f * r, -r / 2}};
  };
  mesh.Push({.at = center, .scale = Vec3(radius)}).Use(kRed).Extrude(triangle(1), 0.12f);
  // The amber face and the black mark each lie a little nearer to the viewer than the layer below,
  // as surfaces at the same depth would flicker. Both depths count from the sign's centre, since
  // the amber's transform is popped before the mark's is pushed.
  mesh.Push({{0, 0, -0.08f}}).Use(kAmber).Polygon(triangle(0.7f)).Pop();
  mesh.Push({{0, 0, -0.1f}}).Use(kTar);
  mesh.Polygon({{-0.08f, 0.36f}, {0.08f, 0.36f}, {0.045f, -0.08f}, {-0.045f, -0.08f}});
  mesh.Disc({0, -0.21f, 0}, kBack, 0.075f, 6).Pop().Pop();
}

}  // namespace Ostrel::Trim

namespace Ostrel::TrapModels {
namespace {

using namespace Trim;

Vec2 Polar(float degrees, float radius) {
  return Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * radius;
}

void Hub(MeshBuilder& mesh, float radius, float depth) {
  mesh.Use(kIron).Cylinder({0, 0, -depth}, {0, 0, depth}, radius, 8);
  Spike(mesh, {0, 0, -depth}, kBack * radius, radius * 0.7f);
}

void BuildSawBlade(MeshBuilder& mesh) {
  constexpr int kTeeth = 12;
  std::vector<Vec2> outline;
  for (int i = 0; i < kTeeth; ++i) {
    const float angle = 360.0f * i / kTeeth;
    // Teeth are 30 degrees apart but each spans 32, so its tip hangs over the next notch: tooth 0
    // ends at 32 degrees on radius 1, while tooth 1 starts at 30 degrees on radius 0.77. That
    // gives the hooked shape.
    outline.insert(outline.end(),
                   {Polar(angle, 0.77f), Polar(angle + 16, 0.93f), Polar(angle + 32, 1)});
  }
  mesh.Use(kBareSteel).Extrude(outline, 0.07f);
  mesh.Use(kRed).Cone({0, 0, 0}, {0, 0, -0.09f}, 0.68f, 0.58f, 16);
  mesh.Use(kRed).Disc({0, 0, 0.05f}, kForward, 0.62f, 12);
  mesh.Around(kForward, 3, [&] {
    // Just in front of the red cone's flat end at z = -0.09. That end has a radius of 0.58, so
    // marks reaching 0.52 stay on it.
    mesh.Push({{0, 0, -0.1f}}).Use(kWhitePaint);
    mesh.Polygon({Polar(0, 0.26f), Polar(10, 0.52f), Polar(32, 0.52f), Polar(54, 0.5f),
                  Polar(40, 0.26f)})
        .Pop();
  });
  Hub(mesh, 0.18f, 0.14f);
}

void BuildSpinnerBars(MeshBuilder& mesh) {
  for (const float level : {1.0f, 3.3f}) {
    // The levels are distances along the Z axle, and the farther bar is turned a quarter so that
    // the two cross.
    mesh.Push({.at = {0, 0, level}, .turn = {0, 0, level > 2 ? 90 : 0}});
    mesh.Use(kRed).BevelledBox(kZero, {5.2f, 1, 1.3f}, 0.22f);
    mesh.Around(kForward, 2, [&] {
      // Slightly thicker than the bar, 1.06 by 1.36 against 1 by 1.3, so that the paint shows on
      // all four sides.
      mesh.Use(kWhitePaint).Box({1.7f, 0, 0}, {0.7f, 1.06f, 1.36f});
      Spike(mesh, {2.6f, 0, 0}, kRight * 0.9f, 0.5f);
      for (const float y : {-1.0f, 1.0f})
        Spike(mesh, {2.25f, y * 0.5f, 0}, {0, y * 0.9f, 0}, 0.36f);
    });
    mesh.Pop();
  }
}

void BuildRotor(MeshBuilder& mesh) {
  mesh.Around(kForward, 4, [&] {
    mesh.Use(kRed).Extrude(
        {{-0.35f, 0.5f}, {0.35f, 0.5f}, {0.55f, 2}, {0.3f, 3.5f}, {-0.75f, 3.3f}}, 0.36f);
    // Thinner than the red plate, so the steel shows only where it juts out past the red outline.
    // The tip at (-1.15, 3.85) is about 4.02 from the axle, which is why its height is a little
    // less than the rotor's radius.
    mesh.Use(kBareSteel)
        .Extrude({{0.2f, 0.9f},
                  {1, 2.1f},
                  {0.95f, 3.3f},
                  {0.2f, 3.95f},
                  {-1.15f, kRotorRadius - 0.15f},
                  {-0.6f, 3}},
                 0.14f);
  });
  Hub(mesh, 0.9f, 0.4f);
}

void BuildHammer(MeshBuilder& mesh) {
  const float half = kHammerHead.x / 2, radius = kHammerHead.y / 2;
  mesh.Smooth(50).Use(kBareSteel).Cylinder({0, 1.1f, 0}, {0, -kHammerReach, 0}, 0.33f, 8);
  mesh.Use(kRed).Cylinder({0, 0.9f, 0}, {0, 1.7f, 0}, 0.6f, 8);
  // Lays the lathe's axis along X, so the head's x size becomes its length. The end spikes are
  // drawn in this turned frame too, where up means along the head.
  mesh.Push({.at = {0, -kHammerReach, 0}, .turn = {0, 0, 90}}).Smooth(40);
  const std::array<Surface, 7> bands{kBareSteel, kBareSteel, kIron,     kRed,
                                     kIron,      kBareSteel, kBareSteel};
  // Eight points make seven bands, one for each entry of `bands`. A point added here needs a
  // surface there, or at() throws. The red middle runs from -1 to 1 for a half length of 1.6.
  mesh.Lathe({{0, -half},
              {radius, -half},
              {radius * 1.06f, 0.55f - half},
              {radius * 0.92f, 0.6f - half},
              {radius * 0.92f, half - 0.6f},
              {radius * 1.06f, half - 0.55f},
              {radius, half},
              {0, half}},
             10, [&](int band, int) { return bands.at(band); });
  mesh.Flat();
  for (const float end : {-1.0f, 1.0f}) Spike(mesh, kUp * half * end, kUp * 0.6f * end, 0.55f);
  // Popping first brings the hub back to the pivot at the origin; without it the hub would sit in
  // the head.
  Hub(mesh.Pop(), 0.7f, 0.5f);
}

void BuildMace(MeshBuilder& mesh) {
  mesh.Smooth(50).Use(kBareSteel).Cylinder(kZero, {0, -kPendulumReach, 0}, 0.24f, 8);
  mesh.Push({{0, -kPendulumReach, 0}}).Use(kRed).Sphere(kZero, kMaceRadius, 12);
  mesh.Use(kIron)
      .Cone(kUp * (kMaceRadius - 0.2f), kUp * (kMaceRadius + 0.6f), 0.7f, 0.3f, 8)
      .Flat();
  const auto spike = [&](const Vec3& way) {
    // The root is sunk 0.12 into the ball to hide the rim of the spike's flat base: at 1.33 from
    // the centre with a radius of 0.4, the rim is about 1.39 out, still under 1.45. `way` must
    // have a length of 1 for this to hold.
    Spike(mesh, way * (kMaceRadius - 0.12f), way * 0.85f, 0.4f);
  };
  mesh.Around(kForward, 6, [&] { spike(kRight); });
  mesh.Around(kForward, 4, [&] { spike(Normalized({0.55f, 0.55f, -0.7f})); });
  spike(kBack);
  spike(kForward);
  Hub(mesh.Pop(), 0.65f, 0.5f);
}

void BuildGate(MeshBuilder& mesh) {
  // Spans 0.9 to 3.8 in height, which leaves room below for the spikes, whose tips come down
  // exactly to the origin.
  mesh.Use(kRed).BevelledBox({0, 2.35f, 0}, {kGate.x, 2.9f, kGate.z}, 0.15f);
  mesh.Use(kBareSteel).Box({0, 1, 0}, {kGate.x, 0.35f, kGate.z + 0.1f});
  StripedPanel(mesh, {0, 3.1f, -0.43f}, {kGate.x - 0.5f, 0.9f});
  mesh.Use(kWhitePaint).Box({0, 1.9f, -0.4f}, {3.4f, 0.6f, 0.1f});
  for (int i = -2; i <= 2; ++i) Spike(mesh, {i * 1.15f, 0.9f, 0}, kDown * 0.9f, 0.42f);
}

void BuildRam(MeshBuilder& mesh) {
  mesh.Use(kIron).Box({0, 0.3f, 0}, {kRam.x - 0.4f, 0.6f, kRam.z - 0.3f});
  mesh.Use(kRed).BevelledBox({0, 2.35f, 0}, {kRam.x, 3.7f, kRam.z}, 0.3f);
  StripedPanel(mesh, {0, 3.4f, -1.03f}, {3.3f, 0.8f});
  mesh.Mirrored([&] {
    // Only the arrow pointing right is drawn, 0.03 in front of the ram's face at z = -1; the
    // mirror adds the left one.
    mesh.Push({{0, 1.75f, -1.03f}}).Use(kWhitePaint);
    mesh.Polygon({{0.15f, 0.3f},
                  {0.75f, 0.3f},
                  {0.75f, 0.8f},
                  {1.65f, 0},
                  {0.75f, -0.8f},
                  {0.75f, -0.3f},
                  {0.15f, -0.3f}})
        .Pop();
  });
  Lamp(mesh, {0, kRam.y, 0}, 0.6f);
}

void BuildContainer(MeshBuilder& mesh) {
  const Vec3 half = kContainer / 2.0f;
  // Parts are measured from the container's centre, while the mesh's origin stays at its bottom.
  // The box is 0.25 smaller than kContainer because the ribs and corner posts outside it make up
  // the full size.
  mesh.Push({{0, half.y, 0}}).Use(kRed).Box(kZero, kContainer - 0.25f);
  mesh.Mirrored([&] {
    for (int i = -2; i <= 2; ++i)
      mesh.Use(kDarkRed).Box({half.x - 0.12f, 0, i * 1.1f}, {0.16f, 3.3f, 0.45f});
    for (const float z : {-1.0f, 1.0f})
      mesh.Use(kIron).Box({half.x - 0.15f, 0, z * (half.z - 0.15f)}, {0.34f, kContainer.y, 0.34f});
    for (const float x : {0.35f, 1.15f})
      mesh.Use(kBareSteel).Box({x, 0.35f, 0.05f - half.z}, {0.14f, 3, 0.14f});
  });
  mesh.Use(kIron).Box({0, half.y - 0.15f, 0.15f - half.z}, {kContainer.x, 0.3f, 0.3f});
  // Its top edge, at -1.15 from the centre, is where the door bars end.
  StripedPanel(mesh, {0, 0.45f - half.y, -half.z}, {kContainer.x - 0.6f, 0.8f});
  // The ram that lifts it slides up through the gantry.
  mesh.Use(kIron).Box({0, half.y + 0.15f, 0}, {2.6f, 0.5f, 4.5f});
  mesh.Smooth().Use(kBareSteel).Cylinder(kUp * half.y, kUp * 11.0f, 0.35f, 8).Pop();
}

void BuildSpikeBed(MeshBuilder& mesh) {
  for (int row = -1; row <= 1; ++row) {
    const int count = row == 0 ? 3 : 4;
    for (int i = 0; i < count; ++i) {
      // Centres each row, so that the rows interlock: three spikes stand at -1.25, 0 and 1.25, in
      // the gaps between four at -1.875, -0.625, 0.625 and 1.875. The float divisor matters, as 3
      // / 2 in integers would shift the outer rows.
      mesh.Push({{(i - (count - 1) / 2.0f) * 1.25f, 0, row * 1.15f}});
      mesh.Lathe({{0.58f, 0}, {0.36f, 1.5f}, {0, kSpikeBed.y}}, 5,
                 [](int band, int) { return band == 0 ? kRed : kBareSteel; })
          .Pop();
    }
  }
}

void BuildCrate(MeshBuilder& mesh) {
  const float half = kCrate / 2, inner = half - 0.3f;
  mesh.Use(kBareSteel).BevelledBox(kZero, Vec3(kCrate), 0.12f);
  const auto face = [&] {
    mesh.Push({{0, 0, -half - 0.02f}})
        .Use(kRed)
        .Polygon({{-inner, -inner}, {inner, -inner}, {inner, inner}, {-inner, inner}})
        .Pop();
    mesh.Push({{0, 0, -half - 0.04f}})
        .Use(kWhitePaint)
        .Around(kForward, 2,
                [&] {
                  // The upper half of an X, cut off at y = 0; the half turn adds the lower one.
                  mesh.Polygon({{0.2f, 0},
                                {0.8f, 0.6f},
                                {0.6f, 0.8f},
                                {0, 0.2f},
                                {-0.6f, 0.8f},
                                {-0.8f, 0.6f},
                                {-0.2f, 0}});
                })
        .Pop();
  };
  // Four sides come from turning about Y and a fifth from the tilt, so one face stays bare steel.
  mesh.Around(kUp, 4, face).Placed({.turn = {90, 0, 0}}, face);
}

void BuildBomb(MeshBuilder& mesh) {
  mesh.Smooth().Use(Color::Hex(0x262A3C), 1, 0.25f).Sphere(kZero, 1, 14);
  // The belt's edges stay outside the ball: at a height of 0.3 the ball has a radius of about
  // 0.95, and the belt 0.99.
  mesh.Use(kRed).Lathe({{0.99f, -0.3f}, {1.04f, 0}, {0.99f, 0.3f}}, 14);
  mesh.Use(kBareSteel).Cylinder(kUp * 0.9f, kUp * 1.22f, 0.32f, 8);
  mesh.Use(Color::Hex(0xE8C48A), 0, 0.4f)
      .Tube({kUp * 1.2f, {0.03f, 1.5f, 0}, {0.22f, 1.74f, 0}, kFuseTip}, 0.08f, 0.07f, 5);
  mesh.Flat().Around(kUp, 2, [&] { WarningSign(mesh, {0, -0.05f, -1.02f}, 0.58f); });
  // The fuse's tube ends at the same constant, so the spark follows when that point is moved.
  mesh.Placed({kFuseTip}, [&] { mesh.Use(kAmber).Extrude(StarOutline(6, 0.34f, 0.15f), 0.1f); });
}

void BuildSquid(MeshBuilder& mesh) {
  const Surface skin{Color::Hex(0xE0409C), 0.6f, 0.4f}, pale{Color::Hex(0xFF9AD0), 0.4f, 0.4f};
  mesh.Smooth(70).Use(skin);
  mesh.Lathe(
      {{0, 0.8f}, {0.85f, 1}, {1.15f, 1.7f}, {1.1f, 2.5f}, {0.8f, 3.4f}, {0.35f, 4.2f}, {0, 4.6f}},
      10);
  mesh.Around(kUp, 6, [&] {
    // The arms start inside the body, which hides where they join.
    mesh.Tube(
        {{0.4f, 1.2f, 0}, {0.85f, 0.45f, 0}, {1.35f, 0.25f, 0}, {1.7f, 0.55f, 0}, {1.65f, 1, 0}},
        0.36f, 0.1f, 5);
  });
  mesh.Mirrored([&] {
    mesh.Use(pale).Extrude({{0, 4.7f}, {1.55f, 3.45f}, {1.3f, 3.1f}, {0.3f, 2.9f}}, 0.16f);
    mesh.Use(kWhitePaint).Ellipsoid({0.48f, 2.1f, -0.88f}, {0.46f, 0.54f, 0.3f}, 8);
    // The front of the eye is at z = -1.18, so the pupil lies just before it.
    mesh.Use(kTar).Disc({0.4f, 2.05f, -1.19f}, kBack, 0.22f, 8);
  });
  mesh.Use(pale).Torus({0, 1.35f, -1.08f}, kBack, 0.2f, 0.1f, 7, 4);
}

void BuildLaserHead(MeshBuilder& mesh) {
  const std::array<Surface, 5> bands{kRed, kRed, kBareSteel, kIron, kMarkRed};
  // Turns the lathe's axis from +Y to +Z, the way the head points. The last of its five bands, the
  // glowing nose, is thus at the front.
  mesh.Push({.turn = {90, 0, 0}}).Smooth();
  mesh.Lathe({{0, -1}, {0.85f, -0.8f}, {0.85f, 0.4f}, {0.55f, 1}, {0.55f, 1.4f}, {0, 1.6f}}, 8,
             [&](int band, int) { return bands.at(band); })
      .Pop();
}

}  // namespace

// SharedMesh has a separate static for each Build function it is given, so these meshes never mix.
// The first call of each pays for the building.
MeshPtr SawBlade() { return SharedMesh<BuildSawBlade>(); }
MeshPtr SpinnerBars() { return SharedMesh<BuildSpinnerBars>(); }
MeshPtr Rotor() { return SharedMesh<BuildRotor>(); }
MeshPtr Hammer() { return SharedMesh<BuildHammer>(); }
MeshPtr Mace() { return SharedMesh<BuildMace>(); }
MeshPtr Gate() { return SharedMesh<BuildGate>(); }
MeshPtr Ram() { return SharedMesh<BuildRam>(); }
MeshPtr Container() { return SharedMesh<BuildContainer>(); }
MeshPtr SpikeBed() { return SharedMesh<BuildSpikeBed>(); }
MeshPtr Squid() { return SharedMesh<BuildSquid>(); }
MeshPtr Crate() { return SharedMesh<BuildCrate>(); }
MeshPtr BombBall() { return SharedMesh<BuildBomb>(); }
MeshPtr LaserHead() { return SharedMesh<BuildLaserHead>(); }

}  // namespace Ostrel::TrapModels
