// The whole engine in one picture. Set OSTREL_SHOT to a file name to see it.

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/ui/builder.h"
#include "support/drawing_test.h"
#include "support/touch.h"

namespace Ostrel {
namespace {

constexpr Color kPaint{0.9f, 0.1f, 0.1f};
// The places are shared with the tests, which sample the picture at points worked out from them.
constexpr Vec3 kBodyPlace{0, 1.5f, 9};
constexpr Vec3 kFountainPlace{3.5f, 0, 11};

class Showcase : public DrawingTest {
 protected:
  // The camera, sky and references are initialised before this body, so both builders may use
  // them. The second of running lets the fountain fill and the layout settle before a picture is
  // taken.
  Showcase() {
    BuildScene();
    BuildPanel();
    RunSeconds(1);
  }

  void BuildScene() {
    camera.GetObject().SetPose({0, 4, 0}, Euler(24, 0, 0));
    camera.fieldOfView = 90;
    Spawn<Light>().GetObject().SetRotation(Euler(45, 60, 0));
    Renderer::Get().atmosphere = {.fog = {20, 150}, .sky = sky};

    MeshBuilder ground;
    // Grass, road and markings are equally thick boxes at heights -0.6, -0.5 and -0.45, so each
    // shows above the one before. A marking is 3 long in every 6, which makes the line dashed.
    for (float z = 0; z < 300; z += 6) {
      for (float x = -100; x <= 100; x += 20)
        ground.Use(Color::Hex(0x3FB46A)).Box({x, -0.6f, z}, {20, 1, 6});
      ground.Use(Color::Hex(0x3A3D4E)).Box({0, -0.5f, z}, {10, 1, 6});
      ground.Use(kWhite).Box({0, -0.45f, z}, {0.25f, 1, 3});
    }
    Spawn<MeshRenderer>(ground.Build());
    Spawn<MeshRenderer>(MeshBuilder().Use(kPaint, 1).Smooth().Sphere(kBodyPlace, 1.5f, 24).Build(),
                        Material::Glossy());
    // Both colours have no blue at all, which lets the test tell the spray from the sky behind it.
    const ParticleStyle fountain{
        .rate = 200, .speed = {2, 4}, .spread = {0, 15}, .colors = {{1, 1, 0}, {1, 0.8f, 0, 0}}};
    // The pitch of -90 turns the emitter's forward direction straight up.
    Spawn<ParticleSystem>(fountain).GetObject().SetPose(kFountainPlace, Euler(-90, 0, 0));
  }

  void BuildPanel() {
    const ui::Builder root = ui::Canvas::Create("Canvas").GetObject();
    const auto panel = root.Image("kit/panel").Size(960, 860).Bottom(40).BlocksTouch();
    panel.Label("Title", "AVENUE Nº 7", 84).Top(30).Outline(4, kBlack).Shadow().Into(title);
    panel
        .Label("Note",
               "Žluťoučký <color=#FFC158>кот</color> wraps this line once it runs out of room.", 36)
        .Font(ui::Font::Body)
        .Markup()
        .Wrap()
        .Size(700, 100)
        .Top(140);
    // The view is 860 - 260 - 200 = 400 units high, but six rows of 120 with gaps of 12 need 780.
    // The fourth row starts at 396, so it is cut off almost at once, and the test relies on that.
    const auto rows = panel.Child("List").Stretch({50, 260, 50, 200}).Into(list).Scroll();
    rows.Column(12).FitContent();
    for (const char* country : {"br", "de", "jp", "ke", "us", "vn"}) {
      const auto row = rows.Image("kit/row_cyan").StretchX().Height(120);
      row.Image(fmt::format("flags/{}", country)).Left(20);
      row.Label("Name", country, 48)
          .Font(ui::Font::BoldBody)
          .StretchX(180, 0)
          .Align(ui::Align::Left);
    }
    const auto go = panel.Button("Go", {}).Sprite("kit/button_green").Size(420, 130).Bottom(50);
    go.Into(button).Label("Caption", "DRIVE", 56).Y(6).Shadow();
  }

  static Color At(const Bitmap& shot, Vec2 point) {
    // Points count upwards from the bottom of the screen and bitmap rows downwards from the top,
    // so y = 0 is row Height() - 1. The point must lie inside the picture.
    return ToColor(shot.At(ToInt(point.x), shot.Height() - 1 - ToInt(point.y)));
  }
  Color AtPlace(const Bitmap& shot, const Vec3& place) const {
    return At(shot, camera.WorldToScreen(place));
  }

  static int CountWhite(const Bitmap& shot, const ui::Box& box) {
    int count = 0;
    for (float y = box.min.y; y < box.max.y; ++y) {
      // Only exact white counts, so softened glyph edges are left out.
      for (float x = box.min.x; x < box.max.x; ++x) count += At(shot, {x, y}) == kWhite;
    }
    return count;
  }

  Camera& camera = Spawn<Camera>();
  // Without clouds the sky's colour at a given height is predictable enough to compare against.
  std::shared_ptr<const Sky> sky = std::make_shared<Sky>(SkyStyle{.clouds = 0});
  Ref<Object> title, list, button;
};

TEST_F(Showcase, ShowsALitBodyOnAFoggyRoadUnderAPanel) {
  const Bitmap shot = Shot();
  if (const char* file = std::getenv("OSTREL_SHOT")) {
    EXPECT_TRUE(shot.SavePng(file));
  }

  const Color high = At(shot, {20, 950});
  EXPECT_GT(high.b, high.r + 0.3f) << "sky";
  // At 200 units the road is past the end of the fog at 150, so it should have faded to the
  // horizon's colour. An x of -3 is on the road but clear of the white line.
  EXPECT_TRUE(IsNear(AtPlace(shot, {-3, 0, 200}).Rgb(), sky->Style().horizon.Rgb(), 0.08f))
      << "fog";
  // Nearer than 20 there is no fog. The limit lies between the road's green, 0x3D or about 0.24,
  // and the grass's, 0xB4 or about 0.71.
  EXPECT_LT(AtPlace(shot, {-3, 0, 12}).g, 0.35f) << "road";
  const Color lit = AtPlace(shot, kBodyPlace + Vec3(-0.9f, 0.3f, 0));
  EXPECT_GT(lit.r, 2 * lit.b) << "body";
  // The light comes from the upper left, so a point low on the right of the body must be darker.
  EXPECT_GT(lit.r, AtPlace(shot, kBodyPlace + Vec3(1, -0.6f, 0)).r + 0.15f) << "light";
  const Color spray = AtPlace(shot, kFountainPlace + Vec3(0, 0.7f, 0));
  EXPECT_GT(spray.g, spray.b + 0.5f) << "particles";

  EXPECT_GT(CountWhite(shot, ui::ScreenBoxOf(*title)), 1000) << "text";
  const ui::Box view = ui::ScreenBoxOf(*list);
  EXPECT_GT(At(shot, {view.Centre().x, view.max.y - 30}).b, 0.7f) << "first row";
  // Just under the view the fourth row would show if the list did not clip it.
  EXPECT_LT(At(shot, {view.min.x + 100, view.min.y - 15}).b, 0.4f) << "clipped row";
}

TEST_F(Showcase, AnswersAFingerAndTakesFewDraws) {
  // A point 15% in from the left edge, beside the centred caption, so that the button's own colour
  // is read.
  const Vec2 onButton = ui::ScreenBoxOf(*button).At({0.15f, 0.5f});
  const Color atRest = At(Shot(), onButton);
  EXPECT_GT(atRest.g, atRest.r + 0.2f);
  Touch::Press(onButton);
  EXPECT_LT(At(Shot(), onButton).g, atRest.g - 0.1f);

  const int withPanel = gpu::Counts().draws;
  // The button's parent is the whole panel. The counts are read after a picture with it and one
  // without it, so the difference is the panel's cost: three draws at most for its images, rows
  // and text.
  button->Parent()->SetActive(false);
  Shot();
  EXPECT_LE(withPanel - gpu::Counts().draws, 3);
}

}  // namespace
}  // namespace Ostrel
