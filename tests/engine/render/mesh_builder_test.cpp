/*
 * Builds meshes with MeshBuilder and judges them by measures that do not depend on how they were
 * cut into triangles. Volume and NormalsFollowWinding together tell whether a solid is closed,
 * faces outward and has normals that agree with its faces. Other tests look at vertex counts, at
 * placements and at input that must throw.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

#include "engine/render/outline.h"

namespace Ostrel {
namespace {

// Positive for a closed shape that faces outward. A hole or a reversed face shows as a wrong
// figure, since it is measured from a point far outside.
float Volume(const Mesh& mesh) {
  const auto corner = [&](std::size_t i) {
    return mesh.Vertices()[mesh.Indices()[i]].position - Vec3(7, 11, 13);
  };
  // Adds up tetrahedra between the far point and each triangle, counted negative where a face is
  // turned towards the point, so that the space outside the shape cancels. The sum is a double
  // because large terms cancel down to a small one.
  double volume = 0;
  for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  }
  return static_cast<float>(volume);
}

bool NormalsFollowWinding(const Mesh& mesh) {
  const auto corner = [&](std::size_t i) { return mesh.Vertices()[mesh.Indices()[i]]; };
  for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
    const Vec3 face = glm::cross(corner(i + 1).position - corner(i).position,
                                 corner(i + 2).position - corner(i).position);
    // Looks at the normal of each triangle's first corner. A triangle without area has a zero
    // cross product and fails as well.
    if (glm::dot(face, corner(i).normal) <= 0) return false;
  }
  return true;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardAlsoWhenMirrored) {
  // An L of area 3, so extruding it by 2 gives volume 6. The reversed copy runs clockwise and must
  // still come out facing outward.
  const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const std::vector<Vec2> ellBackwards(ell.rbegin(), ell.rend());
  const struct {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    float volume;
  } cases[] = {
      {"box",
       [](auto& b) {
         b.Box({1, 2, 3}, {1, 2, 3});
       },
       6},
      {"bevelled box",
       [](auto& b) {
         // The bevels take so little off the full 8 that the tolerance covers it, as it does the
         // loss from cutting circles into 48 sides.
         b.BevelledBox(kOne, {2, 2, 2}, 0.05f);
       },
       8},
      {"beam",
       [](auto& b) {
         b.Beam(kZero, {0, 4, 0}, 1, 2);
       },
       8},
      {"cylinder",
       [](auto& b) {
         b.Cylinder(kZero, {0, -2, 0}, 1, 48);
       },
       2 * kPi},
      {"cone",
       [](auto& b) {
         b.Cone(kZero, {3, 0, 0}, 1, 0, 48);
       },
       kPi},
      {"sphere", [](auto& b) { b.Smooth().Sphere(kOne, 1, 48); }, 4 * kPi / 3},
      {"capsule",
       [](auto& b) {
         // A cylinder of 2 * kPi between the two centres plus two half balls, together 4 * kPi /
         // 3.
         b.Capsule(kZero, {0, -2, 0}, 1, 48);
       },
       10 * kPi / 3},
      {"torus", [](auto& b) { b.Smooth().Torus(kZero, kForward, 2, 1, 48, 48); }, 4 * kPi * kPi},
      {"tube",
       [](auto& b) {
         b.Tube({kZero, kUp, 2.0f * kUp}, 1, 1, 48);
       },
       2 * kPi},
      {"concave extrusion", [&](auto& b) { b.Extrude(ell, 2); }, 6},
      {"clockwise extrusion", [&](auto& b) { b.Extrude(ellBackwards, 2, 0.02f); }, 6},
  };
  for (const auto& c : cases) {
    MeshBuilder builder;
    const MeshPtr mesh = builder.Mirrored([&] { c.add(builder); }).Build();
    // Mirrored leaves the shape and its mirror image in the mesh, hence twice the volume. An image
    // whose winding was not turned round would count negative and bring the sum to about zero.
    EXPECT_NEAR(Volume(*mesh), 2 * c.volume, 0.03f * c.volume) << c.name;
    EXPECT_TRUE(NormalsFollowWinding(*mesh)) << c.name;
  }
}

TEST(MeshBuilder, SmoothingSharesVerticesButKeepsCreases) {
  // A wall and a ring on top of it that meet at a right angle.
  const std::vector<Vec2> can{{1, 0}, {1, 1}, {0.5f, 1}};
  EXPECT_EQ(MeshBuilder().Flat().Lathe({{1, 0}, {1, 1}}, 12).VertexCount(), 12u * 4);
  const MeshPtr smooth = MeshBuilder().Smooth().Lathe(can, 12).Build();
  // Twelve segments have 13 columns, the last one repeating the first at the seam. Each column
  // holds 4 vertices, since the two parts of the outline keep separate ones at the crease.
  EXPECT_EQ(smooth->Vertices().size(), 13u * 4);
  for (const Vertex& vertex : smooth->Vertices()) {
    const Vec3 outward{vertex.position.x, 0, vertex.position.z};
    // On the wall the radius is 1, so the outward vector has unit length. A normal averaged over
    // the crease would be close to neither direction.
    EXPECT_LT(std::min(glm::distance(vertex.normal, outward), glm::distance(vertex.normal, kUp)),
              1e-4f);
  }
}

TEST(MeshBuilder, AppendsUnderNestedPlacements) {
  const MeshPtr cube = MeshBuilder().Box(kZero, kOne).Build();
  MeshBuilder builder;
  builder.Push({.at = {10, 0, 0}, .turn = {0, 90, 0}});
  const MeshPtr moved =
      builder.Append(*cube, {.at = {0, 0, 5}, .scale = {1, 1, 4}}, kBlack).Build();
  // The quarter turn takes +Z to +X, so the offset of 5 lands at 10 + 5 = 15 and the side
  // stretched to 4 lies along X.
  EXPECT_LT(glm::distance(moved->LocalBounds().Center(), {15, 0, 0}), 1e-4f);
  EXPECT_LT(glm::distance(moved->LocalBounds().Size(), {4, 1, 1}), 1e-4f);
  EXPECT_EQ(moved->Vertices()[0].color, (Pixel{0, 0, 0, 255}));
}

TEST(MeshBuilder, RefusesShapesThatMakeNoSense) {
  // The rings have two points and one, which cannot be joined up; after that come indices without
  // vertices and a Pop without a Push.
  EXPECT_THROW(MeshBuilder().Loft({{kZero, kUp}, {kZero}}), std::invalid_argument);
  EXPECT_THROW(MeshBuilder().AddTriangle(0, 1, 2).Build(), std::invalid_argument);
  EXPECT_THROW(MeshBuilder().Pop(), std::logic_error);
}

}  // namespace
}  // namespace Ostrel
