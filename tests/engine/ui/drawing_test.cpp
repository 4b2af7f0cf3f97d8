/*
 * Paints interface elements and compares single pixels with the expected colours. Most tests use a
 * small screen where ten units make a pixel, so edges can be placed exactly and checked from both
 * sides. The later tests turn to the atlas and texture memory: what happens when pictures do not
 * fit, arrive late, are missing or go unused.
 */
#include "support/drawing_test.h"

#include "engine/os/files.h"
#include "engine/ui/builder.h"
#include "engine/ui/draw/atlas.h"

namespace Ostrel::ui {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

// A tenth of a pixel to a unit; the middle of the screen is pixel (54, 96).
class Painting : public DrawingTest {
 protected:
  Painting() : DrawingTest({108, 192}) {}

  // `offset` is in pixels from the middle, right and up.
  testing::AssertionResult Shows(Vec2i offset, const Color& color) {
    // Each check paints a new picture, so changes made just before it are included. Bitmap rows
    // run downwards, hence the minus.
    return IsNear(ToColor(Shot().At(54 + offset.x, 96 - offset.y)).Rgb(), color.Rgb(), 0.02f);
  }

  Builder root = Canvas::Create("Canvas").GetObject();
};

TEST_F(Painting, BlendsInOrderThroughGroupsAndClips) {
  root.Fill(kBlue);
  const Builder window = root.Child("Window").Size(400).Clipped().Alpha(0.5f);
  // The fill reaches well past the window even when rotated, so the edge between 18 and 22 pixels
  // is the window's own, at 400 / 2 / 10 = 20.
  window.Fill(kRed).Size(1000).Rotate(30);
  // The group's half alpha applies to its child: half red over blue.
  EXPECT_TRUE(Shows({18, 18}, {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Shows({22, 0}, kBlue));
}

TEST_F(Painting, FillsAlongABarAndRoundADial) {
  using enum Image::FillMode;
  const struct {
    Image::FillMode mode;
    float fill;
    // Each pair of pixels straddles the fill's edge. The square spans -40 to 40, so a quarter from
    // the left ends at -20, between -22 and -18. Clockwise from the bottom, 0.375 is 135 degrees,
    // the upper left diagonal.
    Vec2i inside, outside;
  } cases[] = {{FromLeft, 0.25f, {-22, 0}, {-18, 0}},
               {FromBottom, 0.75f, {0, 18}, {0, 22}},
               {ClockwiseFromBottom, 0.375f, {-30, 25}, {-25, 30}},
               {ClockwiseFromBottom, 0.75f, {30, 3}, {30, -3}},
               {ClockwiseFromTop, 0.25f, {30, 3}, {-3, 30}}};
  const Builder square = root.Fill(kRed).Size(800);
  for (const auto& c : cases) {
    square.Filled(c.mode, c.fill);
    EXPECT_TRUE(Shows(c.inside, kRed)) << c.fill;
    EXPECT_TRUE(Shows(c.outside, kBlack)) << c.fill;
  }
}

TEST_F(Painting, KeepsSlicedCornersAndDrainsAGreyPicture) {
  root.Image("kit/rect").Size(1000).Tint(kRed);
  EXPECT_TRUE(Shows({47, 47}, kRed)) << "a stretched corner would be far rounder";

  root.Image("flags/vn").Size(900).KeepAspect().Get<Image>().grey = true;
  const Pixel flag = Shot().At(24, 96);
  // Equal channels mean grey, and a value above 20 shows that the flag was drawn at all.
  EXPECT_TRUE(flag.r == flag.g && flag.g == flag.b && flag.r > 20);
  // Keeping its aspect makes the flag less tall than 900, so the red picture behind still shows 40
  // pixels up.
  EXPECT_TRUE(Shows({0, 40}, kRed));
}

TEST_F(Painting, DimsAllButTheHole) {
  root.Fill(kWhite);
  // The hole covers 0 to 40 across and 20 to 40 up, in pixels from the middle. The points outside
  // are one just above it and two corners of the screen.
  root.Child("Hole").Size(400, 200).At(200, 300).Add<Hole>().color = kBlue;
  EXPECT_TRUE(Shows({34, 30}, kWhite));
  for (const Vec2i& outside : {Vec2i(20, 44), Vec2i(-54, -95), Vec2i(53, 96)}) {
    EXPECT_TRUE(Shows(outside, kBlue));
  }
}

TEST_F(Painting, SurvivesMoreGlyphsThanTheAtlasHolds) {
  // The huge box keeps the text from being shrunk to fit, so its glyphs really are that large.
  const Builder label = root.Label("Label", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 100).Size(1e5f);
  root.Fill(kRed).Size(100);
  // Each size needs its own set of glyphs. The small square, added after the label, must still be
  // painted on top.
  for (float size = 3000; size < 3040; size += 10) {
    label.Get<Label>().style.size = size;
    EXPECT_TRUE(Shows({0, 0}, kRed));
  }
}

// Pictures arrive a painting after they are asked for, and are then placed as if in that one.
TEST_F(Painting, LeavesOutThePicturesThatTheLargestAtlasCannotHoldAndStopsPainting) {
  // Every sprite twice over, to outgrow even the largest atlas.
  std::vector<const Sprite*> sprites;
  const Path folder = AssetPath("sprites");
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".png") continue;
    // Sprites are named by their path below the folder, with forward slashes and no extension.
    const Path name = std::filesystem::relative(file.path(), folder).replace_extension();
    sprites.push_back(&Sprite::Named(name.generic_string()));
  }
  const auto askForAll = [&](Atlas& atlas) {
    int missing = 0;
    for (const Sprite* sprite : sprites) {
      // The grey and the coloured form of a sprite are separate requests, and one without a
      // texture counts as missing.
      for (const bool grey : {false, true}) missing += !atlas.OfSprite(*sprite, 1, grey).texture;
    }
    return missing;
  };
  Atlas atlas;
  int paintings = 0;
  // Paints until the atlas no longer says that another painting would help. Reaching 20 means that
  // it never settled.
  do {
    atlas.BeginPainting(0);
    askForAll(atlas);
  } while (atlas.IsIncomplete() && ++paintings < 20);
  EXPECT_LT(paintings, 20);
  // Some pictures are still missing although the atlas has settled, so they no longer ask for
  // another painting.
  EXPECT_GT(askForAll(atlas), 0);
}

// Pictures are prepared on other threads; the frame that first shows them waits for them all.
TEST_F(Painting, ShowsEveryNewPictureInTheFirstFrameAtEachOfItsSizes) {
  // A white picture is kept as its alpha alone, a coloured one whole.
  KeepSprite("kit/rect");
  KeepSprite("flags/vn");
  const Builder small = root.Image("kit/rect").Size(200).Tint(kRed).At(-300, 600);
  root.Image("kit/rect").Size(1000).Tint(kBlue).At(0, -400);
  root.Image("flags/vn").Size(300).KeepAspect().At(300, 600);
  // This is the first picture taken, so nothing could have been made ready by an earlier one.
  EXPECT_TRUE(Shows({-30, 60}, kRed));
  EXPECT_TRUE(Shows({0, -40}, kBlue));
  EXPECT_FALSE(Shows({30, 60}, kBlack));

  small.Size(600);
  // The point is outside the old width of -40 to -20 and inside the new one of -60 to 0.
  EXPECT_TRUE(Shows({-50, 60}, kRed)) << "a kept picture at a new size";
}

TEST_F(Painting, ReportsAMissingSpriteAndDrawsNothingForIt) {
  root.Image("no/such/sprite").Stretch();
  EXPECT_TRUE(Shows({0, 0}, kBlack));
  EXPECT_TRUE(log.Contains("no/such/sprite"));
}

TEST_F(DrawingTest, GivesBackALargePictureHalfAMinuteAfterItShowedHoweverSeldomFramesAreDrawn) {
  const Builder root = Canvas::Create("Canvas").GetObject();
  const Builder rays = root.Image("kit/rays").Stretch();
  Shot();
  const int shown = gpu::LiveTextureCount();
  rays.GetObject().SetActive(false);
  const auto undrawnSeconds = [](int seconds) {
    // Steps the world directly, so time passes without a picture being taken.
    for (int frame = 0; frame < seconds * 60; ++frame) World::Current().RunFrame(1.0f / 60);
  };
  undrawnSeconds(25);
  Shot();
  EXPECT_EQ(gpu::LiveTextureCount(), shown) << "it may soon show again";
  // 35 seconds in all since the picture was hidden, with just one painting in between, so the
  // limit must count time and not paintings.
  undrawnSeconds(10);
  Shot();
  EXPECT_EQ(gpu::LiveTextureCount(), shown - 1);
}

}  // namespace
}  // namespace Ostrel::ui
