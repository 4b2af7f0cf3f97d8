#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/render/bitmap.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace Ostrel {
namespace {

using testing::HasSubstr;

// A flag that packs into far more than a few KiB, as the real ones do.
void PaintFlag(const Path& file) {
  Random random;
  const auto noise = [&](Vec2) { return Color{random.Value(), random.Value(), random.Value(), 1}; };
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(Bitmap::Paint(320, 240, noise).SavePng(file));
}

// Past a limit on the size of files, as on a full disk, a tool ends with an error that names the
// output it could not write, and leaves the one it made before as it was. What it prints goes to
// files that the limit holds too, so under 0 and 1 bytes only the exit code can tell.
TEST(Tools, ALimitOnFileSizesFailsCleanlyAndLeavesTheOldOutputWhole) {
  const TempFolder folder;
  const TempFolder emptyCache;
  const std::string picture = folder / "picture.png";
  const std::string track = ProgramFolder() / "assets/tracks/map_1.json";
  PaintFlag(folder / "flags_in/us.png");
  std::map<std::string, std::string> made = {
      {"picture.png", ReadFile(ProgramFolder() / "assets/sprites/kit/badge_sale.png").value()}};
  for (const char* old : {"flags/us.png", "packed/DB/DB_Car.json", "sheet.png", "fitting.png",
                          "sprites/cars/cinder.png", "look.png"}) {
    made[old] = "old";
  }
  for (const auto& [file, bytes] : made) folder.Write(file, bytes);
  const std::vector<std::string> before = folder.Files();

  const struct {
    std::vector<std::string> command;
    std::string named;
  } cases[] = {
      {{"art_packer", "--plain-rows", picture}, picture},
      {{"art_packer", folder / "flags_in", folder / "flags"}, folder / "flags/us.png"},
      {{"table_packer", ProgramFolder() / "worksheets", folder / "packed"}, folder / "packed/DB/"},
      {{"car_pictures", "sheet", folder / "sheet.png"}, folder / "sheet.png"},
      {{"car_pictures", "fitting", folder / "fitting.png"}, folder / "fitting.png"},
      {{"car_pictures", "sprites", folder / "sprites"}, folder / "sprites/cars/"},
      {{"track_tool", "look", track, "--out", folder / "look.png"}, folder / "look.png"},
  };
  for (const auto& c : cases) {
    for (const int limit : {0, 1, 4096}) {
      std::vector<std::string> command = {"MESA_SHADER_CACHE_DIR=" + emptyCache.GetPath().native(),
                                          "XDG_CACHE_HOME=" + emptyCache.GetPath().native(),
                                          "prlimit", fmt::format("--fsize={}", limit),
                                          ProgramFolder() / c.command[0]};
      command.insert(command.end(), c.command.begin() + 1, c.command.end());
      Process tool(command);
      const std::string label = fmt::format("{} under {} bytes", c.command[0], limit);
      EXPECT_EQ(tool.Wait(), 1) << label << "\n" << tool.Errors();
      if (limit > 1) {
        EXPECT_THAT(tool.Errors(), HasSubstr(c.named)) << label;
      }
      EXPECT_EQ(folder.Files(), before) << label;
      for (const auto& [file, bytes] : made) {
        EXPECT_TRUE(ReadFile(folder / file) == bytes) << label << ": " << file << " has changed";
      }
    }
  }
}

}  // namespace
}  // namespace Ostrel
