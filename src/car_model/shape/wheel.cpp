/*
 * Builds one wheel in three levels of detail. A list of bands gives both the outline and the
 * surfaces of tyre and rim, which AddTyre turns on the lathe; AddSpokes then lays spokes and a hub
 * on the face. All of it is built lying down around the upright axis, and BuildWheel tips it over
 * as a whole at the end.
 */
#include "car_model/shape/wheel.h"

#include "engine/render/mesh_builder.h"

namespace Ostrel {
namespace {

// The wheel is built lying down, with its rim upward.
constexpr float kFace = kWheelWidth / 2;

// A point of the wheel's profile, and what the ring from it to the next point is made of.
struct Band {
  Vec2 from;
  Surface surface;
  // Only bands marked here can get the dark grooves of a knobbly tyre.
  bool isTread = false;
};

// Bands run from the inner side over the tread to the middle of the face. The last one only ends
// the profile, so it needs no surface.
std::vector<Band> Bands(const RimDesign& rim, Detail detail) {
  const float outer = kWheelRadius, edge = outer * rim.size;
  if (detail == Detail::Far) {
    // No spokes are built at Far, so one flat colour, 40% of the way from rim to dish, stands for
    // both. It keeps the lip's glow.
    const Surface blur{Mix(rim.finish.color, rim.dish.color, 0.4f), 0, rim.lip.emission};
    return {
        {{outer, -kFace}, kRubber}, {{outer, kFace}, kRubber}, {{edge, kFace}, blur}, {{0, kFace}}};
  }
  if (detail == Detail::Near) {
    return {{{0, -kFace}, kBlackTrim},
            {{outer, -kFace}, kRubber, true},
            {{outer, kFace - 0.06f}, rim.sidewall},
            {{edge, kFace}, rim.lip},
            {{edge - 0.045f, kFace - 0.02f}, rim.dish},
            {{0, kFace - 0.03f}}};
  }
  return {{{0, -kFace}, kBlackTrim},
          {{outer - 0.07f, -kFace}, kRubber},
          {{outer, -kFace + 0.06f}, kRubber, true},
          {{outer, -0.015f}, kBlackTrim},
          {{outer, 0.015f}, kRubber, true},
          {{outer, kFace - 0.07f}, kRubber},
          {{outer - 0.02f, kFace - 0.02f}, kRubber},
          {{outer - 0.06f, kFace}, rim.sidewall},
          {{edge, kFace}, rim.lip},
          {{edge - 0.015f, kFace + 0.005f}, rim.lip},
          {{edge - 0.04f, kFace - 0.02f}, rim.dish},
          {{edge - 0.06f, kFace - 0.07f}, rim.dish},
          {{0, kFace - 0.07f}}};
}

void AddTyre(MeshBuilder& mesh, const RimDesign& rim, Detail detail) {
  const std::vector<Band> bands = Bands(rim, detail);
  std::vector<Vec2> profile;
  profile.reserve(bands.size());
  for (const Band& band : bands) profile.push_back(band.from);
  // There is one profile point for each band, so the lathe's segment number is also the index of
  // the band.
  mesh.Smooth(50).Lathe(profile, FinenessOf(detail).wheelSides, [&](int band, int side) {
    // Every second side is a groove. The showroom's tread bands are 2 and 4, so `band / 4` gives 0
    // and 1 and shifts the second row by one side, which staggers the blocks.
    const bool isGroove = rim.knobbly && bands[band].isTread && (side + band / 4) % 2 == 0;
    return isGroove ? Matte(0x0E0F13) : bands[band].surface;
  });
}

void AddSpoke(MeshBuilder& mesh, const RimDesign& rim, float twist, Detail detail) {
  const Vec3 hub{0, kFace, 0.03f};
  const Quat turn = AngleAxis(twist, kUp);
  // The twist moves the tip alone, so the spoke leans away from a hub end that stays in place. The
  // tip stops 0.03 short of the rim's edge.
  const Vec3 tip = turn * Vec3(0, kFace - 0.012f, kWheelRadius * rim.size - 0.03f);
  const Vec3 hubSide = kRight * (rim.spokeWidth.x * kWheelRadius / 2);
  const Vec3 tipSide = turn * kRight * (rim.spokeWidth.y * kWheelRadius / 2);
  if (detail == Detail::Near) {
    mesh.Quad(hub - hubSide, tip - tipSide, tip + tipSide, hub + hubSide);
    return;
  }
  // Cross-section of a spoke: a flat top with flanks that flare out and drop 0.05. The underside
  // stays open, as it faces into the wheel.
  const auto rib = [](const Vec3& at, const Vec3& side) {
    const Vec3 drop = kDown * 0.05f;
    return std::vector{at - side * 1.1f + drop, at - side * 0.7f, at + side * 0.7f,
                       at + side * 1.1f + drop};
  };
  mesh.Flat().Loft({rib(hub, hubSide), rib(tip, tipSide)}, {.closed = false});
}

void AddSpokes(MeshBuilder& mesh, const RimDesign& rim, Detail detail) {
  mesh.Use(rim.finish).Around(kUp, rim.spokes, [&] {
    AddSpoke(mesh, rim, rim.twist, detail);
    // The second arm leans the other way from the same hub end, so five forked spokes make ten
    // arms in V shapes.
    if (rim.forked) AddSpoke(mesh, rim, -rim.twist, detail);
  });
  // A wheel without spokes wears a hub cap.
  const float hub = kWheelRadius * (rim.spokes == 0 ? rim.size * 0.6f : 0.17f);
  if (detail == Detail::Near) {
    // Spokes start at the height of kFace; the disc lies just above it to cover their ends without
    // flickering.
    mesh.Disc({0, kFace + 0.008f, 0}, kUp, hub, rim.spokes == 0 ? 10 : 6);
    return;
  }
  const float top = kFace + 0.02f;
  // The hub starts at the depth of the showroom's dish, 0.07 below the face, so no gap shows
  // beneath it.
  mesh.Smooth(50).Lathe(
      {{hub, kFace - 0.07f}, {hub, top - 0.03f}, {hub * 0.7f, top}, {0, top + 0.005f}}, 20);
}

}  // namespace

MeshPtr BuildWheel(const RimDesign& rim, Detail detail) {
  MeshBuilder mesh;
  // Tips the upright axis over to the right, so the face with the spokes looks out on the car's
  // right side.
  mesh.Placed({.turn = {0, 0, -90}}, [&] {
    AddTyre(mesh, rim, detail);
    if (detail != Detail::Far) AddSpokes(mesh, rim, detail);
  });
  return mesh.Build();
}

}  // namespace Ostrel
