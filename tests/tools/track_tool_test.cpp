/*
 * Tests the track tools on a small road with a loop and a gap: the file checker, the gravity
 * baker, the walkers that leave markers along the road, and the force buffer. RoadTools parses the
 * track and builds its map in the test's world, and AddWalker ties a tool to that map's spline.
 * The baker's results are compared with the road's own sections, which share their indices with
 * the baked points.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "race/layers.h"
#include "support/temp_folder.h"
#include "support/world_test.h"
#include "track_tool/commands.h"
#include "track_tool/gravity_baker.h"
#include "track_tool/road_markers.h"
#include "track_tool/viewer.h"

namespace Ostrel {
namespace {

using testing::HasSubstr;

constexpr char kTrack[] = R"({"name": "Test", "theme": "desert", "water": -90, "stretches": [
    {"length": 500}, {"length": 300, "loop": "left"}, {"gap": 32}, {"length": 300}]})";

class RoadTools : public WorldTest {
 protected:
  template <class Tool>
  Tool& AddWalker() {
    Tool& tool = Spawn<Tool>();
    tool.Bind(*map.roadSpline);
    return tool;
  }

  // Must be declared before the map, which is built from it: members are initialised in the order
  // of their declaration.
  const Road road{ParseTrack(kTrack, "test.json")};
  Map& map = AddMap(road);
};

TEST(TrackTool, CheckTellsTheFaultsOfEveryFile) {
  const TempFolder folder;
  const std::vector<Path> files{folder / "good.json", folder / "bad.json", folder / "lost.json"};
  // ReplaceFile's result tests false when the write succeeded. The third file is never written, so
  // it stands for one that can't be read.
  ASSERT_FALSE(ReplaceFile(files[0], kTrack));
  ASSERT_FALSE(ReplaceFile(files[1], R"({"name": 3})"));
  std::ostringstream out;
  EXPECT_TRUE(TrackTool::Check(std::span(files).first(1), out));
  // Both faults must be in the output, so the check may not stop at the first bad file.
  EXPECT_FALSE(TrackTool::Check(files, out));
  EXPECT_THAT(out.str(), HasSubstr("bad.json: name: expected a text\n"));
  EXPECT_THAT(out.str(), HasSubstr("lost.json: cannot be read\n"));
}

TEST_F(RoadTools, BakedGravityFollowsALoopAndKeepsItsWayOverAGap) {
  auto& baker = Spawn<CalculateGravityEditor>();
  baker.roadSpline = map.roadSpline;
  baker.groundLayer = Mask::Road;
  baker.Calculate();

  const auto sections = road.Sections();
  ASSERT_EQ(baker.lstRoadPoint.size(), sections.size());
  // Finds the first section at or past a distance, which relies on the sections being sorted by
  // it.
  const auto indexAt = [&](float distance) {
    return std::ranges::lower_bound(sections, distance, {}, &RoadSection::distance) -
           sections.begin();
  };
  // Halfway through the loop's length of 300 the road is upside down, so the pull towards it
  // points up.
  EXPECT_TRUE(
      IsNear(baker.lstRoadPoint[indexAt(road.StartOf(2) + 150)].gravity, kUp * 9.81f, 1.5f));
  // Past the ramp, 16 is the middle of the gap of 32. No road lies below, so the point takes over
  // the gravity of the one before it and its index is logged.
  const auto inGap = indexAt(road.StartOf(3) + Stretch::kRampLength + 16);
  EXPECT_TRUE(IsNear(baker.lstRoadPoint[inGap].gravity, baker.lstRoadPoint[inGap - 1].gravity));
  EXPECT_TRUE(log.Contains(fmt::format("Cant find road Ground ID: {}", inGap)));
  EXPECT_EQ(log.Errors().back(), "CalculateDone!");

  // On the landing the spline runs above the road.
  const auto onLanding = inGap + 12;
  // The repair moves the baker's own points down to the road. The map's spline stays as it was,
  // still more than 2 above it.
  baker.RepairSplinePosition();
  EXPECT_TRUE(IsNear(baker.lstRoadPoint[onLanding].splinePoint.position,
                     sections[onLanding].position, 0.1f));
  EXPECT_GT(map.roadSpline->GetSpline().Points()[onLanding].position.y,
            sections[onLanding].position.y + 2);
}

TEST_F(RoadTools, TheWalkLeavesABoxAtEachStepAndCanBeUndone) {
  auto& tool = AddWalker<CheckOutOfRoad>();
  tool.pointParent = tool.GetObject().AddChild("Boxes");
  tool.DestroyCheckPoint();
  for (int step = 0; step < 3; ++step) {
    tool.SpawnCheckOutOfRoadPoint();
    RunFrames(2);
  }
  const CheckOutOfRoadPoint& last = *tool.lstCheckOutOfRoadPoints.at(2);
  EXPECT_TRUE(IsNear(last.GetObject().Position(), {0, -1, 20}));
  // The visible box takes its scale from the collider, so it shows the volume that is really
  // tested.
  tool.ShowBox();
  EXPECT_TRUE(last.objBox->IsActiveSelf());
  EXPECT_EQ(last.objBox->LocalScale(), last.boxCollider->GetGeometry().size);

  tool.DestroyCheckPoint();
  RunFrames();
  EXPECT_EQ(tool.pointParent->ChildCount(), 0);
  EXPECT_EQ(tool.player->LocalPosition(), kZero);
}

TEST_F(RoadTools, ARevivalPointLandsOnTheRoadAbreastOfTheMarker) {
  auto& tool = AddWalker<RevivalInRoad>();
  tool.revivalPointParent = tool.GetObject();
  // The marker stands 9 to the side and 4 above the road. The point must land on the middle of the
  // road at the same distance, and the player is moved there too.
  tool.player->SetPosition({9, 4, 200});
  RunFrames();
  tool.SpawnRivivalPoint();
  EXPECT_TRUE(IsNear(tool.lstRevivalPoint.at(0)->GetObject().Position(), {0, 0, 200}, 0.01f));
  EXPECT_TRUE(IsNear(tool.player->Position(), {0, 0, 200}, 0.01f));
}

TEST(ForceData, ForgetsTheOldestAndFadesTheRest) {
  // With room for two forces, the third pushes out the upward one. The rest add up to (3, 0, 4),
  // whose length is 5, so the result is the direction (0.6, 0, 0.8).
  ForceData forces{.length = 2};
  for (const Vec3& force : {kUp * 9.0f, kRight * 3.0f, kForward * 4.0f}) forces.AddForce(force);
  EXPECT_TRUE(IsNear(forces.GetForce(), {0.6f, 0, 0.8f}));
  // After enough steps nothing is left, and the sum must then be exactly zero, although a zero
  // vector has no direction to normalise.
  for (int step = 0; step < 12; ++step) forces.SlowDownOldForce();
  EXPECT_EQ(forces.GetForce(), kZero);
}

}  // namespace
}  // namespace Ostrel
