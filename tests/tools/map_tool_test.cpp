/*
 * Tests the map tools on real files: listing bundles, renaming them, packing a track and loading
 * it back over HTTP, and handing materials and colours to car paints. Each test gets a fresh world
 * and an empty folder from its fixture, and the download test adds a local server and points the
 * device's data folder into the temporary one.
 */
#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "engine/os/device.h"
#include "race/track/map.h"
#include "map_tool/map_bundle_test_loader.h"
#include "map_tool/paint_commands.h"
#include "map_tool/server_files.h"
#include "support/temp_folder.h"
#include "support/test_server.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;

class MapToolTest : public WorldTest {
 protected:
  TempFolder folder;
};

// Order is by number, so 100 comes last although it sorts first as text. The zero-padded name, the
// one with a suffix and the version file are left out.
TEST_F(MapToolTest, TheListGivesEachMapItsOwnLevelInLevelOrder) {
  for (const char* name : {"map_100.bundle", "map_23.bundle", "map_21.bundle", "map_022.bundle",
                           "map_24_ab12.bundle", "map_25.bundle.version"}) {
    folder.Write(name, "");
  }
  ASSERT_TRUE(MetadataGenerator::GenerateMetadata(folder.GetPath(), folder / "list"));

  const std::string text = ReadFile(folder / "list/metadata.json").value();
  const auto id = [](int level) { return testing::Field(&MapInfo::id, level); };
  EXPECT_THAT(ParseMapList(text), ElementsAre(id(21), id(23), id(100)));
  EXPECT_EQ(Json::Parse(text)["maps"].Items().at(0).Dump(),
            R"({"id":21,"name":"map_21","type":"remote","bundleName":"map_21.bundle",)"
            R"("version":"1.0.0"})");
}

TEST_F(MapToolTest, RenamingLeavesRightNamesAloneAndOverwritesNothing) {
  for (const char* name :
       {"map_21.bundle", "map_21_ab12.bundle", "map_22_cd34.bundle", "car_1.bundle"}) {
    // Each file holds its own name, so its content later tells whether another has replaced it.
    folder.Write(name, name);
  }
  EXPECT_TRUE(MapRenamer::RenameMapFiles(folder.GetPath()));

  // map_22_cd34 loses its suffix, while map_21_ab12 keeps it because map_21.bundle is already
  // taken.
  EXPECT_THAT(folder.Files(),
              ElementsAre("car_1.bundle", "map_21.bundle", "map_21_ab12.bundle", "map_22.bundle"));
  EXPECT_EQ(ReadFile(folder / "map_21.bundle"), "map_21.bundle");
  EXPECT_TRUE(log.Contains("File không đúng định dạng: car_1.bundle"));
  EXPECT_FALSE(MapRenamer::RenameMapFiles(folder / "missing"));
}

TEST_F(MapToolTest, APackedTrackIsDownloadedOnceAndBuilt) {
  EXPECT_FALSE(MapPacker::PackTrack(folder.Write("bad.json", "{}"), folder / "served"));
  ASSERT_TRUE(MapPacker::PackTrack(AssetPath("tracks/map_1.json"), folder / "served"));
  TestServer server;
  // The bundle is packed under the track's name but served under the name that the loader asks
  // for.
  server.Serve("/map_21.bundle", ReadFile(folder / "served/map_1.bundle").value());
  Device::Get().UseDataFolder(folder / "data");

  // The second loader has to find the bundle in the data folder. The server counts refused paths
  // too, so a total of 1 also rules out any further lookup.
  for (int run = 0; run < 2; ++run) {
    auto& loader = Spawn<MapBundleTestLoader>(server.Url());
    while (!loader.IsFinished()) RunFrames();
    EXPECT_TRUE(loader.instance->Get<Map>());
  }
  EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(MapToolTest, PaintsAreSortedByCarAndColouredAndShortListsRefused) {
  const std::vector<Ref<PaintSetupData>> paints{Spawn<PaintSetupData>(0, std::vector<Material>(3)),
                                                Spawn<PaintSetupData>(1, std::vector<Material>(3))};
  const auto red = [](float share) { return Material::Lit({share, 0, 0}); };
  const auto reds = [](const PaintSetupData& paint) {
    std::vector<float> shares;
    for (const Material& material : paint.materials) shares.push_back(material.color.r);
    return shares;
  };
  // The outer list goes by material slot and the inner one by paint: the second paint takes 0.2
  // from the first slot and 0.4 from the second. The third slot has no list and keeps its red of
  // 1.
  MapRenamer::GetMaterial(paints, {{red(0.1f), red(0.2f)}, {red(0.3f), red(0.4f)}});
  EXPECT_THAT(reds(*paints[0]), ElementsAre(0.1f, 0.3f, 1));
  EXPECT_THAT(reds(*paints[1]), ElementsAre(0.2f, 0.4f, 1));

  // One colour per paint, put on its first two materials.
  MapRenamer::SetPaintColor(paints, {red(0.5f).color, red(0.6f).color});
  EXPECT_THAT(reds(*paints[1]), ElementsAre(0.6f, 0.6f, 1));

  // One slot where two are needed, then one colour for two paints.
  EXPECT_THROW(MapRenamer::GetMaterial(paints, {{red(0), red(0)}}), std::out_of_range);
  EXPECT_THROW(MapRenamer::SetPaintColor(paints, {kBlack}), std::out_of_range);
}

}  // namespace
}  // namespace Ostrel
