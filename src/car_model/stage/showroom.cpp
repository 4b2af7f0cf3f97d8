/*
 * Models the showroom and the turntable's disc from rings, slanted bands and boxes, and sets up
 * the light for the camera that looks at them. Shading is painted into the vertices as colour and
 * alpha, so the materials need no lighting. Each helper notes the vertex count before it adds a
 * shape and recolours from there, which leaves the earlier shapes in the mesh as they were.
 */
#include "car_model/stage/showroom.h"

#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace Ostrel {
namespace {

constexpr Color kGloom = Color::Hex(0x151727);
constexpr Color kFloor = Color::Hex(0x3A4268);
constexpr Color kWall = Color::Hex(0x2A3260);
constexpr Color kCyan = Color::Hex(0x2ED2FF);
constexpr Color kAmber = Color::Hex(0xFFC158);

constexpr float kDiscRadius = 3.35f;
// The disc's top is at height 0, so it stands 0.22 above the floor.
constexpr float kFloorY = -0.22f;
constexpr float kWallZ = 9;
constexpr int kDiscSides = 64;

// A flat ring that goes from one colour at its inner edge to another at its outer one.
void AddRing(MeshBuilder& mesh, float y, Vec2 radii, Color inner, Color outer) {
  const std::size_t first = mesh.VertexCount();
  mesh.Smooth().Lathe({{radii.y, y}, {radii.x, y}}, kDiscSides);
  mesh.Recolor(first, [&](Vec3 at, Color) {
    // Gives 0 at the inner radius and 1 at the outer, so the ring's two edges get exactly the two
    // colours.
    return Lerp(inner, outer, InverseLerp(radii.x, radii.y, std::hypot(at.x, at.z)));
  });
}

// An upright band on the wall, leaning to the right, that goes from one colour up to another.
void AddWallBand(MeshBuilder& mesh, Vec2 x, float z, Color foot, Color top) {
  constexpr float kHeight = 9, kLean = 3;
  const std::size_t first = mesh.VertexCount();
  mesh.Quad({x.x + kLean, kHeight, z}, {x.y + kLean, kHeight, z}, {x.y, kFloorY, z},
            {x.x, kFloorY, z});
  // The corners are at 9 or at kFloorY, so the sign of the height tells top from foot; this needs
  // a floor below 0.
  mesh.Recolor(first, [&](Vec3 at, Color) { return at.y > 0 ? top : foot; });
}

// A strip of light's reflection, fading along the floor toward the camera.
void AddReflection(MeshBuilder& mesh, Vec2 x, Color color) {
  // Raised by 0.02 so that the strip doesn't flicker against the floor in the same plane.
  constexpr float kLength = 8, kLean = 0.7f, kY = kFloorY + 0.02f;
  const std::size_t first = mesh.VertexCount();
  mesh.Quad({x.x, kY, kWallZ}, {x.y, kY, kWallZ}, {x.y + kLean, kY, kWallZ - kLength},
            {x.x + kLean, kY, kWallZ - kLength});
  // The two corners away from the wall, at z = 1, get no alpha, which makes the fade.
  mesh.Recolor(first, [&](Vec3 at, Color) { return at.z < kWallZ ? color.WithAlpha(0) : color; });
}

MeshPtr BuildRoom() {
  MeshBuilder mesh;
  AddRing(mesh, kFloorY, {kDiscRadius, 5.5f}, kFloor, Mix(kFloor, kGloom, 0.55f));
  // Starts with the colour in which the first ring ends, so no seam shows at 5.5, and ends in the
  // camera's background colour, so the floor melts into it.
  AddRing(mesh, kFloorY, {5.5f, 11}, Mix(kFloor, kGloom, 0.55f), kGloom);
  AddWallBand(mesh, {-24, 24}, kWallZ, kWall, kGloom.Shade(0.6f));
  for (int panel = -6; panel <= 5; ++panel) {
    const float x = panel * 2.4f;
    // Each panel fills the gap between two light strips: the one at 0 runs from 0.5 to 1.9, with
    // strips at 0 and 2.4. It is set 0.05 before the wall, and the lights 0.1.
    AddWallBand(mesh, {x + 0.5f, x + 1.9f}, kWallZ - 0.05f, kWall.Shade(0.72f), kGloom.Shade(0.5f));
  }
  return mesh.Build();
}

MeshPtr BuildRoomLights() {
  MeshBuilder mesh;
  constexpr float kZ = kWallZ - 0.1f;
  for (int strip = -6; strip <= 6; ++strip) {
    const float x = strip * 2.4f;
    // Strips -6, -3, 0, 3 and 6 are amber, the other eight cyan.
    const Color color = strip % 3 == 0 ? kAmber : kCyan;
    AddWallBand(mesh, {x - 0.05f, x + 0.05f}, kZ, color.WithAlpha(0.85f), color.WithAlpha(-0.6f));
    // The bands overlap, so the halo is strongest within 0.13 of the strip, where all three lie,
    // and weakest beyond 0.24, where one is left.
    for (const float halo : {0.13f, 0.24f, 0.38f}) {
      AddWallBand(mesh, {x - halo, x + halo}, kZ, color.WithAlpha(0.08f), color.WithAlpha(0));
    }
    AddReflection(mesh, {x - 0.16f, x + 0.16f}, color.WithAlpha(0.2f));
  }
  AddRing(mesh, kFloorY + 0.02f, {kDiscRadius, kDiscRadius + 0.9f}, kCyan.WithAlpha(0.5f),
          kCyan.WithAlpha(0));
  return mesh.Build();
}

MeshPtr BuildDisc() {
  constexpr Color kTop = Color::Hex(0x5C668C), kEdge = Color::Hex(0x343B5A);
  MeshBuilder mesh;
  AddRing(mesh, 0, {0, kDiscRadius - 0.3f}, kTop, Mix(kTop, kEdge, 0.6f));
  AddRing(mesh, 0, {kDiscRadius - 0.3f, kDiscRadius - 0.06f}, kEdge.Shade(0.7f), kEdge);
  // A bevel that drops 0.04 over the last 0.06 of the radius; the next line closes the side down
  // to the floor.
  mesh.Use(kCyan).Lathe({{kDiscRadius, -0.04f}, {kDiscRadius - 0.06f, 0}}, kDiscSides);
  mesh.Use(kGloom).Lathe({{kDiscRadius, kFloorY}, {kDiscRadius, -0.04f}}, kDiscSides);
  // One mark every 15 degrees, at radius 3.17, the middle of the dark band from 3.05 to 3.29.
  mesh.Use(kAmber).Around(kUp, 24, [&] {
    mesh.Box({0, 0, kDiscRadius - 0.18f}, {0.3f, 0.02f, 0.06f});
  });
  return mesh.Build();
}

}  // namespace

void AddShowroom(Object& parent) {
  parent.AddChild("Room").Add<MeshRenderer>(BuildRoom(), Material::Unlit());
  // A mesh of its own, because the lights use another material than the room.
  parent.AddChild("RoomLights").Add<MeshRenderer>(BuildRoomLights(), Material::Glow());
}

void AddTurntableDisc(Object& turntable) {
  turntable.AddChild("Disc").Add<MeshRenderer>(BuildDisc(), Material::Unlit());
}

void LightAsShowroom(Camera& camera, Object& parent) {
  Object& lamp = parent.AddChild("KeyLight");
  lamp.SetLocalEulerAngles({46, 30, 0});
  camera.light = lamp.Add<Light>();
  camera.light->intensity = 0.55f;
  camera.atmosphere =
      Atmosphere{.ambient = {{0.66f, 0.69f, 0.78f}, {0.62f, 0.63f, 0.7f}, {0.3f, 0.32f, 0.42f}}};
  camera.backdrop = Camera::Backdrop::Color;
  camera.background = kGloom;
}

}  // namespace Ostrel
