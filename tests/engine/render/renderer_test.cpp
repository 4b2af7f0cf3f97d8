/*
 * Places flat cards before a camera, draws them and compares chosen pixels with colours worked out
 * by hand. The Drawing fixture has a camera with a view of 90 degrees over 100 rows, so a point y
 * units up at distance z shows 50 * y / z pixels above the middle, and the pixel positions in its
 * tests follow from that. Shot gives the picture and Middle its centre, while the gpu counters
 * tell what was drawn and what is still loaded. Undrawn tests start without a window, and the last
 * test deals with image files alone.
 */
#include "engine/render/renderer.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "support/drawing_test.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace Ostrel {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// Compares the colour and leaves alpha out. The result carries its own message, so a failed check
// can explain itself.
testing::AssertionResult Shows(Pixel pixel, const Color& color, float tolerance = 0.03f) {
  return IsNear(ToColor(pixel).Rgb(), color.Rgb(), tolerance);
}

// A square two units wide that faces a camera at the origin.
MeshRenderer& AddCard(const Vec3& at, const Material& material) {
  Object& card = Object::Create("Card");
  card.SetLocalPosition(at);
  return card.Add<MeshRenderer>(
      MeshBuilder().Quad({-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}).Build(), material);
}

// Gives its tests a picture 60 wide and 100 high, with pixel (30, 50) at the centre and rows
// counted from the top.
class Drawing : public DrawingTest {
 protected:
  Drawing() : DrawingTest({60, 100}) { camera.fieldOfView = 90; }

  Pixel Middle() { return Shot().At(30, 50); }

  Camera& camera = Spawn<Camera>();
};

TEST_F(Drawing, PutsUpAndRightWhereTheyBelongOnScreenAndInATexture) {
  Bitmap picture(1, 2);
  picture.At(0, 0) = ToPixel(kRed);
  picture.At(0, 1) = ToPixel(kGreen);
  // At distance 4 a unit is 12.5 pixels, so the card covers columns 30 to 55 and rows 25 to 50.
  // Red, the upper texel, must show near row 25 and green near row 50.
  AddCard({1, 1, 4}, Material::Transparent(kWhite, std::make_shared<Texture>(picture)));
  const auto check = [](const Bitmap& shot) {
    EXPECT_TRUE(Shows(shot.At(42, 28), kRed));
    EXPECT_TRUE(Shows(shot.At(42, 47), kGreen));
    EXPECT_TRUE(Shows(shot.At(18, 28), kBlack));
  };
  check(Shot());
  // The same picture is expected with smoothing, without it and in a texture, so none of these
  // ways may turn it over.
  camera.smoothEdges = false;
  check(Shot());
  // Screen height counts from the bottom, unlike bitmap rows: 50 + 12.5 = 62.5. The third figure
  // is the distance.
  EXPECT_TRUE(IsNear(camera.WorldToScreen({1, 1, 4}), {42.5f, 62.5f, 4}));
  camera.target = std::make_shared<RenderTexture>(60, 100);
  Shot();
  check(camera.target->Read());
}

TEST_F(Drawing, LightsFogsAndBlends) {
  // The card stands upright and takes the middle of the three ambient colours; the outer two are
  // black.
  Renderer::Get().atmosphere.ambient = {kBlack, {0, 0, 0.25f}, kBlack};
  Light& light = Spawn<Light>();
  light.color = kRed;
  light.intensity = 0.5f;
  AddCard({0, 0, 20}, Material::Lit());
  EXPECT_TRUE(Shows(Middle(), {0.5f, 0, 0.25f}));

  camera.background = kGreen;
  Renderer::Get().atmosphere.fog = {10, 30};
  // At 20 the card is halfway through the fog from 10 to 30, so half its colour mixes with half
  // the green background.
  EXPECT_TRUE(Shows(Middle(), {0.25f, 0.5f, 0.125f}));

  // Made nearest first: only sorting puts the glow on top of the shade.
  AddCard({0, 0, 3}, Material::Glow(kBlue.WithAlpha(0.5f)));
  AddCard({0, 0, 5}, Material::Transparent(kBlack.WithAlpha(0.5f)));
  // The shade halves what is behind it to (0.125, 0.25, 0.0625), then the glow adds 0.5 blue. In
  // the other order blue would be 0.3125. Both cards stand nearer than the fog begins.
  EXPECT_TRUE(Shows(Middle(), {0.125f, 0.25f, 0.5625f}));
}

TEST_F(Drawing, EveryMaterialDrawsAlsoWhenMirrored) {
  Renderer::Get().atmosphere.ambient = {kWhite, kWhite, kWhite};
  MeshRenderer& card = AddCard({0, 0, 4}, {});
  // A negative scale turns the winding round, so a renderer that culled by it unchanged would drop
  // the card.
  card.GetObject().SetLocalScale({-1, 1, 1});
  std::vector materials{Material::Glossy(), Material::Bubble(kWhite)};
  // Goes through the looks by number up to Stripes; one placed after it would not be drawn here.
  for (int look = 0; look <= static_cast<int>(PaintLook::Stripes); ++look) {
    materials.push_back(Material::Paint(kRed, static_cast<PaintLook>(look)));
  }
  for (const Material& material : materials) {
    card.material = material;
    // The paint is pure red, so green in the pixel has to come from the bare surface.
    EXPECT_GT(Middle().g, 20) << "paint must leave a surface without paint alone";
  }
}

TEST_F(Drawing, SkyTurnsWithTheCameraAndStaysBehindEverything) {
  Renderer::Get().atmosphere.sky = std::make_shared<Sky>(
      SkyStyle{.zenith = kBlue, .middle = kBlue, .horizon = kRed, .sunRadius = 0, .clouds = 0});
  EXPECT_TRUE(Shows(Shot().At(30, 5), kBlue));
  // Rolled upside down, the top of the picture looks below the horizon, where the horizon colour
  // goes on.
  camera.GetObject().SetLocalEulerAngles({0, 0, 180});
  // Very far off but enlarged to cover the centre, so that it shows if the sky were drawn over
  // distant things.
  AddCard({0, 0, 900}, Material::Unlit(kGreen)).GetObject().SetLocalScale(100);
  const Bitmap shot = Shot();
  EXPECT_TRUE(Shows(shot.At(30, 5), kRed));
  EXPECT_TRUE(Shows(shot.At(30, 95), kBlue));
  EXPECT_TRUE(Shows(shot.At(30, 50), kGreen));
}

TEST_F(Drawing, CamerasStackByDepthAndSeeOnlyTheirLayers) {
  Camera& overlay = Spawn<Camera>();
  overlay.layers = MaskOf(3);
  overlay.backdrop = Camera::Backdrop::Keep;
  camera.layers = MaskOf(0);
  AddCard({0, 0, 2}, Material::Unlit(kRed));
  AddCard({0, 0, 9}, Material::Unlit(kGreen)).GetObject().layer = 3;
  overlay.depth = 1;
  // The green card is farther than the red one and still wins, since the camera with the greater
  // depth draws later and over the first.
  EXPECT_TRUE(Shows(Middle(), kGreen));
  // Here only the red card reaches, so the overlay must have kept what was there.
  EXPECT_TRUE(Shows(Shot().At(10, 50), kRed));
  overlay.depth = -1;
  EXPECT_TRUE(Shows(Middle(), kRed));
}

TEST_F(Drawing, SkipsWhatIsOutOfSightAndUsesStandInsFarAway) {
  camera.smoothEdges = false;
  AddCard({0, 0, -5}, {});
  AddCard({50, 0, 5}, {});
  AddCard({0, 0, 50}, {}).maxDistance = 40;
  AddCard({0, 0, 30}, {}).AddStandIn(20, MeshBuilder().Triangle(kZero, kUp, kRight).Build());
  Shot();
  EXPECT_EQ(gpu::Counts().draws, 1);
  EXPECT_EQ(gpu::Counts().triangles, 1);
}

TEST_F(Drawing, LeavesOutWhatMayGiveWayBetweenTheLensAndWhatItKeepsInSight) {
  camera.smoothEdges = false;
  Object& car = AddCard({0, 0, 10}, Material::Unlit(kGreen)).GetObject();
  MeshRenderer& blade = AddCard({0, 0, 4}, Material::Unlit(kRed));
  blade.givesWay = true;
  // From 1.5 to 3.5 on X, this card shows at column 50 and is clear of the line to the car.
  MeshRenderer& aside = AddCard({2.5f, 0, 4}, Material::Unlit(kBlue));
  aside.givesWay = true;
  AddCard({0, 0, 12}, Material::Unlit(kRed)).givesWay = true;
  EXPECT_TRUE(Shows(Middle(), kRed));

  camera.KeepInSight(car);
  const Bitmap shot = Shot();
  EXPECT_TRUE(Shows(shot.At(30, 50), kGreen));
  EXPECT_TRUE(Shows(shot.At(50, 50), kBlue)) << "off the line, it stays";
  // The flag counts at the next drawing, even while the camera is keeping the car in sight.
  blade.givesWay = false;
  EXPECT_TRUE(Shows(Middle(), kRed));
  blade.GetObject().SetLocalPosition({0, 0, 0.2f});
  blade.givesWay = true;
  EXPECT_TRUE(Shows(Middle(), kGreen)) << "round the lens too";
}

TEST_F(Drawing, WhatHasGivenWayStaysOutUntilTheCameraKeepsInSightAgain) {
  camera.smoothEdges = false;
  Object& car = AddCard({0, 0, 10}, Material::Unlit(kGreen)).GetObject();
  MeshRenderer& blade = AddCard({0, 0, 4}, Material::Unlit(kRed));
  blade.givesWay = true;
  camera.KeepInSight(car);
  // The picture taken for this check is what makes the blade give way, so it has to come before
  // the blade is moved.
  ASSERT_TRUE(Shows(Middle(), kGreen));
  // Swung off the line, to where it would show beside the car.
  blade.GetObject().SetLocalPosition({2.5f, 0, 4});
  EXPECT_FALSE(Shows(Shot().At(50, 50), kRed)) << "it stays out";
  camera.KeepInSight(car);
  EXPECT_TRUE(Shows(Shot().At(50, 50), kRed)) << "a new hold starts with nothing given way";
}

TEST_F(Drawing, AMergedMeshGivesWayOnlyWhereItsOwnShapeStandsBetween) {
  camera.smoothEdges = false;
  camera.KeepInSight(AddCard({0, 0, 10}, Material::Unlit(kGreen)).GetObject());
  MeshRenderer& gate = AddCard({0, 0, 4}, Material::Unlit(kBlue));
  gate.givesWay = true;
  // Two posts, whose bounds take in the line between them, and a bar across the line.
  const struct {
    bool barred;
    // Whether the posts are to be seen. The open gate goes first, as KeepInSight is called once
    // here and giving way lasts until the next call.
    bool shown;
  } cases[] = {{false, true}, {true, false}};
  for (const auto& c : cases) {
    // The posts show at columns 10 and 50 and leave the centre open.
    MeshBuilder shape;
    shape.Quad({-3, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {-3, -1, 0});
    shape.Quad({1, 1, 0}, {3, 1, 0}, {3, -1, 0}, {1, -1, 0});
    if (c.barred) shape.Quad({-1, 0.2f, 0}, {1, 0.2f, 0}, {1, -0.2f, 0}, {-1, -0.2f, 0});
    gate.SetMesh(shape.Build());
    const Bitmap shot = Shot();
    EXPECT_TRUE(Shows(shot.At(30, 50), kGreen)) << "barred " << c.barred;
    // The bar alone crosses the line, yet the posts go with it: a merged mesh gives way as a
    // whole.
    EXPECT_EQ(static_cast<bool>(Shows(shot.At(50, 50), kBlue)), c.shown) << "barred " << c.barred;
    EXPECT_EQ(static_cast<bool>(Shows(shot.At(10, 50), kBlue)), c.shown) << "barred " << c.barred;
  }
}

TEST_F(Drawing, SmoothsASlantedEdge) {
  AddCard({0, 0, 4}, Material::Unlit()).GetObject().SetLocalEulerAngles({0, 0, 20});
  const auto greys = [&] {
    const Bitmap shot = Shot();
    // White on black leaves greys just where an edge is blended. The card is 25 pixels wide, so
    // its slanted edges cross enough pixels for the count of 60.
    return std::ranges::count_if(shot.Pixels(), [](Pixel p) { return p.g > 30 && p.g < 225; });
  };
  EXPECT_GT(greys(), 60);
  camera.smoothEdges = false;
  EXPECT_EQ(greys(), 0);
}

TEST_F(Drawing, ParticlesAndLinesShareOneDraw) {
  camera.smoothEdges = false;
  Spawn<ParticleSystem>(ParticleStyle{.shape = ParticleShape::Disc, .burst = 1, .colors = {kRed}})
      .GetObject()
      .SetLocalPosition({0, 0, 4});
  LineRenderer& line = Spawn<LineRenderer>();
  // Two units up at distance 4 is 25 pixels above the middle, hence row 25 below.
  line.points = {{-2, 2, 4}, {2, 2, 4}};
  line.width = 1;
  line.color = kGreen;
  const Bitmap shot = Shot();
  EXPECT_TRUE(Shows(shot.At(30, 50), kRed));
  EXPECT_TRUE(Shows(shot.At(30, 25), kGreen, 0.1f));
  EXPECT_EQ(gpu::Counts().draws, 1);
}

TEST_F(Drawing, BuffersGoWithTheirMesh) {
  // Draws once before counting, so that buffers the renderer makes for itself are not taken for
  // the card's.
  Shot();
  const int before = gpu::LiveBufferCount();
  MeshRenderer& card = AddCard({0, 0, 4}, {});
  // A mesh is loaded when it is first drawn, not when it is built.
  EXPECT_EQ(gpu::LiveBufferCount(), before);
  Shot();
  EXPECT_GT(gpu::LiveBufferCount(), before);
  card.GetObject().Destroy();
  // The buffers are counted again after a frame has passed since Destroy.
  RunFrames();
  EXPECT_EQ(gpu::LiveBufferCount(), before);
}

TEST_F(Drawing, AMeshLongOutOfSightIsUnloadedAndComesBack) {
  Object& card = AddCard({0, 0, 4}, Material::Unlit(kRed)).GetObject();
  Shot();
  const int inSight = gpu::LiveBufferCount();
  card.SetLocalPosition({0, 0, -4});
  Renderer::Get().SetDrawing(true);
  RunSeconds(5);
  EXPECT_LT(gpu::LiveBufferCount(), inSight);
  card.SetLocalPosition({0, 0, 4});
  // Being drawn again loads the buffers anew, so the mesh must keep its vertices after unloading.
  EXPECT_TRUE(Shows(Middle(), kRed));
}

TEST_F(Drawing, MeshesOutOfSightAreUnloadedHoweverSeldomFramesAreDrawn) {
  Shot();
  const int none = gpu::LiveBufferCount();
  std::vector<Object*> cards;
  for (int i = 0; i < 3; ++i) {
    // AddCard builds a new mesh for each card, so there are three sets of buffers to let go.
    cards.push_back(&AddCard({0, 0, 4}, Material::Unlit(kRed)).GetObject());
  }
  Shot();
  EXPECT_GT(gpu::LiveBufferCount(), none);
  for (Object* card : cards) card->SetLocalPosition({0, 0, -4});
  for (int drawn = 0; drawn < 3; ++drawn) {
    // Many frames pass for each one drawn. Unloading has to go by the frames or time that pass,
    // since three drawings would be too few to wait for.
    RunFrames(119);
    Shot();
  }
  EXPECT_EQ(gpu::LiveBufferCount(), none);
}

using Undrawn = WorldTest;

TEST_F(Undrawn, AMeshOutlivesItsContext) {
  Spawn<Camera>();
  AddCard({0, 0, 4}, Material::Unlit(kRed));
  for (int i = 0; i < 2; ++i) {
    // The window, and the graphics context with it, ends with each pass. In the second pass the
    // card's buffers belong to a context that is gone, and the mesh must be loaded again.
    const Window window = Window::Offscreen({60, 100});
    Renderer::Get().Draw();
    EXPECT_TRUE(Shows(gpu::ReadScreen().At(30, 50), kRed));
  }
}

TEST_F(Undrawn, VisibilityCallsNeedNoGraphics) {
  struct Watcher : Component {
    void OnVisibilityChanged(bool visible) override { calls.push_back(visible); }
    std::vector<bool> calls;
  };
  Camera& camera = Spawn<Camera>();
  MeshRenderer& card = AddCard({0, 0, 9}, {});
  // Asks for the calls that the watcher on the same object receives.
  card.ReportVisibility();
  const Watcher& watcher = card.GetObject().Add<Watcher>();
  RunFrames(2);
  camera.GetObject().SetLocalEulerAngles({0, 180, 0});
  RunFrames(2);
  // The new camera looks forward while the first still looks away, so being seen by one camera is
  // enough.
  Spawn<Camera>();
  RunFrames(2);
  // Two frames ran in each state but one call came for it: calls mark changes, not frames.
  EXPECT_EQ(watcher.calls, (std::vector{true, false, true}));
}

TEST_F(Undrawn, AnEmitterKeepsItsRateAndLeavesGameRandomnessAlone) {
  auto& left = Spawn<ParticleSystem>(ParticleStyle{.rate = 20, .lifetime = {0.5f}});
  auto& carried =
      Spawn<ParticleSystem>(ParticleStyle{.burst = 3, .lifetime = {9}, .followEmitter = true});
  RunSeconds(2);
  // 20 particles a second that live half a second keep about 10 alive.
  EXPECT_NEAR(left.ParticleCount(), 10, 1);
  // Particles already out stay where they were born, unless their style makes them follow the
  // emitter.
  for (auto* emitter : {&left, &carried}) emitter->GetObject().SetLocalPosition({50, 0, 0});
  EXPECT_TRUE(IsNear(left.WorldBounds().Center(), kZero));
  EXPECT_TRUE(IsNear(carried.WorldBounds().Center(), {50, 0, 0}));
  left.Stop();
  // Slightly longer than the lifetime, so the last particle has gone as well.
  RunSeconds(0.6f);
  EXPECT_EQ(left.ParticleCount(), 0);
  // Equal first numbers show that the particles drew nothing from the game's generator, which
  // starts from seed 1.
  EXPECT_EQ(Random::Game().Next(), Random(1).Next());
}

TEST(Bitmap, SurvivesAPngAndReportsWhatFails) {
  const TempFolder folder;
  Bitmap picture(3, 2, {1, 2, 3, 4});
  // The pasted square covers columns 2 to 6 and rows -4 to 0, so pixel (2, 0) alone falls inside
  // the picture and the rest is cut off.
  picture.Paste(Bitmap(5, 5, {9, 9, 9, 9}), 2, -4);
  ASSERT_TRUE(picture.SavePng(folder / "a.png"));
  const auto loaded = Bitmap::LoadPng(folder / "a.png");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->At(2, 0), (Pixel{9, 9, 9, 9}));
  EXPECT_EQ(loaded->At(2, 1), (Pixel{1, 2, 3, 4}));
  {
    const FullDisk disk(16);
    EXPECT_FALSE(Bitmap(3, 2).SavePng(folder / "a.png"));
  }
  // A failed save must leave the earlier file whole, and no half-written file beside it.
  EXPECT_EQ(Bitmap::LoadPng(folder / "a.png").value().At(2, 0), (Pixel{9, 9, 9, 9}));
  EXPECT_THAT(folder.Files(), testing::ElementsAre("a.png"));
  // This Linux device refuses every write as if the disk were full. The save must report that, and
  // must neither replace nor remove the device.
  EXPECT_FALSE(picture.SavePng("/dev/full"));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  EXPECT_FALSE(Bitmap::LoadPng(folder / "missing.png"));
}

}  // namespace
}  // namespace Ostrel
