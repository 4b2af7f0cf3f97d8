/*
 * Checks whether lines come within a margin of a mesh's triangles, near its face, its edges and
 * beyond its corners.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_builder.h"

namespace Ostrel {
namespace {

TEST(Mesh, MeetsALineThatComesWithinTheMarginOfOneOfItsTriangles) {
  // Legs of 2 on the XY plane, doubled and placed far out, as a track's pieces are.
  const MeshPtr mesh = MeshBuilder().Triangle(kZero, {0, 2, 0}, {2, 0, 0}).Build();
  const Vec3 far{3000, -40, 5000};
  const Mat4 placing = Compose(far, kNoRotation, Vec3(2));
  // Placed, the legs are 4 long, so (3.5, 3.5) lies within the bounds but well past the edge x + y
  // = 4. The margin counts in world units: measured before the doubling, 0.6 would be 0.3 and
  // pass.
  const struct {
    const char* line;
    Vec3 from, to;
    bool meets;
  } cases[] = {
      {"through the face", {1, 1, -5}, {1, 1, 5}, true},
      {"inside its bounds, past its long edge", {3.5f, 3.5f, -5}, {3.5f, 3.5f, 5}, false},
      {"0.4 beside an edge", {-0.4f, 2, -5}, {-0.4f, 2, 5}, true},
      {"0.6 beside an edge", {-0.6f, 2, -5}, {-0.6f, 2, 5}, false},
      {"stopping 0.4 short of the face", {1, 1, -5}, {1, 1, -0.4f}, true},
      {"stopping 0.6 short of the face", {1, 1, -5}, {1, 1, -0.6f}, false},
      {"a point 0.3 off the face", {1, 1, 0.3f}, {1, 1, 0.3f}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mesh->MeetsLine(placing, far + c.from, far + c.to, 0.5f), c.meets) << c.line;
  }
}

}  // namespace
}  // namespace Ostrel
