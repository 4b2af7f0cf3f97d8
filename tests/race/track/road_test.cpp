/*
 * Builds roads from short JSON stretches and checks both the computed road and the map made from
 * it. RoadOf parses the text into a Road, and some tests ask that Road directly for sections at a
 * distance. Others pass it to Build, which puts the map into the test world, and then cast physics
 * rays or read components and renderer state. kEveryShape is shared by the surface and terrain
 * tests, so a change to it affects both.
 */
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "race/layers.h"
#include "race/track/grid.h"
#include "race/track/map.h"
#include "race/track/map_builder.h"
#include "race/track/scenery/terrain.h"
#include "support/world_test.h"
#include "track_text.h"

namespace Ostrel {
namespace {

constexpr char kEveryShape[] = R"(
    {"length": 200, "turn": 60, "bank": 30, "rise": 20, "land": [60, 60]},
    {"length": 280, "loop": "left"}, {"length": 300, "corkscrew": "right"}, {"gap": 32},
    {"length": 200, "hump": 12, "width": 18, "walls": "left"},
    {"length": 200, "turn": -40, "pitch": -20, "tunnel": true}, {"length": 100})";

class RoadTest : public WorldTest {
 protected:
  // BuildMap fills a template object, and the frames run before the return let the new objects do
  // their first-frame work. The ray casts and the lighting checks rely on that having happened.
  Map& Build(const Road& road) {
    Object& root = Templates::Instantiate("Map", [&](Object& map) { BuildMap(map, road); });
    RunFrames();
    return root.Require<Map>();
  }
};

TEST_F(RoadTest, EachShapeEndsWhereItSays) {
  const struct {
    const char* stretch;
    Vec3 forward;
    // Of the finish from the start line; not a number where it is not pinned down.
    float aside, height;
  } cases[] = {
      {R"({"length": 200, "turn": 90})", kRight, NAN, 0},
      {R"({"length": 200, "rise": 30, "hump": 9})", kForward, 0, 30},
      {R"({"length": 300, "loop": "left"})", kForward, -22, 0},
      {R"({"length": 300, "corkscrew": "right"})", kForward, 0, 0},
  };
  for (const auto& c : cases) {
    const Road road = RoadOf(c.stretch);
    // Sampled 8 past the finish line, so the shape has to be complete by then and the road running
    // straight on from it.
    const RoadSection end = road.At(road.FinishLine() + 8);
    EXPECT_TRUE(IsNear(end.forward, c.forward, 0.01f)) << c.stretch;
    EXPECT_TRUE(IsNear(end.up, kUp, 0.01f)) << c.stretch;
    EXPECT_NEAR(end.position.y, c.height, 0.3f) << c.stretch;
    // Written as a negated "greater than" so that a NAN in the table passes: each comparison with
    // NAN is false. EXPECT_NEAR would fail there.
    EXPECT_FALSE(std::abs(end.position.x - c.aside) > 0.3f) << c.stretch;
    EXPECT_GE(road.Length() - road.FinishLine(), 220);
  }
}

TEST_F(RoadTest, ABankLeansIntoItsBend) {
  const Road left = RoadOf(R"({"length": 300, "turn": -40, "bank": 30})");
  // The sine of 30 degrees is 0.5. A positive y on the right-hand vector means that the right edge
  // is the raised one, which is the outer edge of a turn of -40.
  EXPECT_NEAR(left.At(left.StartLine() + 150).right.y, 0.5f, 0.01f);
}

TEST_F(RoadTest, HasASurfaceEverywhereButInTheGapAndWallsWhereItSaysSo) {
  const Road road = RoadOf(kEveryShape);
  Build(road);
  // The 4 must keep pointing at the gap, the fourth entry of kEveryShape. The hole starts once the
  // ramp ends and is 32 long, as the entry says.
  const float lip = road.StartOf(4) + Stretch::kRampLength;
  for (float distance = 1.5f; distance < road.Length() - 1; distance += 3) {
    const RoadSection at = road.At(distance);
    for (const float across : {-6.0f, 0.0f, 6.0f}) {
      // Cast from 1 above the surface along the section's own down, not the world's, so it also
      // works upside down in the loop. A sound surface is therefore hit at a distance of 1.
      const auto hit = Physics::CastRay(at.At(across, 1), -at.up, 2, Mask::Road);
      ASSERT_EQ(hit.has_value(), distance < lip || distance > lip + 32) << distance;
      if (!hit) continue;
      ASSERT_NEAR(hit->distance, 1, 0.1f) << distance;
      ASSERT_LT(AngleBetween(hit->normal, at.up), 16) << distance;
    }
    const auto wallAt = [&](float side) {
      return Physics::CastRay(at.At(0, 1), at.right * side, at.halfWidth + 0.5f, Mask::Wall);
    };
    // Demanded over the gap too, since the continue above leaves just the loop across the road. No
    // entry of kEveryShape leaves out its left wall.
    ASSERT_TRUE(wallAt(-1)) << distance;
    ASSERT_EQ(wallAt(1).has_value(), road.StretchOf(at).style.rightWall) << distance;
  }
}

TEST_F(RoadTest, TheLandStaysBelowTheRoad) {
  const Road road = RoadOf(kEveryShape);
  const Terrain terrain(road, CameraPath(road, FinishCameraPosition(road)));
  for (const RoadSection& section : road.Sections()) {
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
      const Vec3 point = section.At(side * section.halfWidth);
      // Checked at both edges and the middle of each section. Where the road passes over itself
      // the land has to stay under the lowest pass.
      ASSERT_LT(terrain.HeightAt(point), point.y) << section.distance;
    }
  }
}

TEST_F(RoadTest, AMapSeatsSixCarsAndLightsTheSceneAtItsFirstFrame) {
  const Road road = RoadOf(R"({"length": 500})");
  const Map& map = Build(road);
  // Five computer cars and the player's one make the six.
  EXPECT_EQ(map.computerPoints.size(), 5);
  EXPECT_EQ(map.applyTarget_Computers.size(), 5);
  EXPECT_TRUE(IsNear(map.carPoint->Forward(), kForward));
  EXPECT_FALSE(map.end->caneraEnd->IsActive());

  const Theme& theme = *road.Plan().theme;
  EXPECT_EQ(map.light->color, theme.light.color);
  EXPECT_EQ(map.light->intensity, theme.light.intensity);
  // The map's light is a component, but ambient light and sky belong to the shared renderer, so
  // this shows that the map has handed them over during the frames run by Build.
  EXPECT_EQ(Renderer::Get().atmosphere.ambient.equator, theme.light.ambient.equator);
  EXPECT_EQ(Renderer::Get().atmosphere.sky, map.sky);
}

// Whatever the reader lets through must build, also if the track check would then refuse it.
TEST_F(RoadTest, TheWildestNumbersStillBuildSoundMeshes) {
  const Road road = RoadOf(R"(
      {"length": 20, "turn": 20, "pitch": 40, "roll": 180, "rise": 5, "hump": 2.5, "bank": 90,
       "tunnel": true, "land": [120, -90], "landmarks": [{"prop": "volcano", "at": 0, "size": 6}]},
      {"length": 240, "loop": "right", "tunnel": true, "width": 20, "bridge": 90},
      {"length": 20, "pitch": -40, "roll": -180, "width": 12}, {"gap": 16, "walls": "none"},
      {"length": 400, "turn": -400, "pitch": 40, "rise": 100, "hump": 50})");
  for (const auto& renderer : Build(road).GetObject().GetAllInChildren<MeshRenderer>()) {
    for (const Vertex& vertex : renderer->GetMesh()->Vertices()) {
      // A NAN coordinate makes the length NAN, and the comparison is then false, so this catches
      // broken vertices as well as far-flung ones.
      ASSERT_LT(glm::length(vertex.position), 10'000);
    }
  }
}

}  // namespace
}  // namespace Ostrel
