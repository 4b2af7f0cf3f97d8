/*
 * Renders models into interface images and loads textures over HTTP, judging both by pixels. A
 * loader on a frame asks for a model by list and name, the manager provides a stage with its own
 * camera, and the image shows what that camera sees. Loaders that want the same model share a
 * stage, which stays active as long as one of them can be seen. The texture test serves its own
 * picture from a local server and compares what comes back.
 */
#include "engine/os/device.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/builder.h"
#include "framework/model_ui/item_ui_loader.h"
#include "framework/model_ui/model_ui_manager.h"
#include "framework/utilities/helper_visual.h"
#include "support/drawing_test.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace Ostrel::Framework {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class ModelsInTheInterface : public DrawingTest {
 protected:
  // The members below are initialised before this body runs, so `manager` already exists when its
  // list is set. The stage has a blue background and the ball is unlit red, so a pixel tells
  // directly which of the two it shows.
  ModelsInTheInterface() {
    Templates::Register("ModelUI", [](Object& object) {
      auto& stage = object.Add<ItemUIBase>();
      stage.objBase = object.AddChild("Base");
      stage.camera = object.AddChild("Camera").Add<Camera>();
      stage.camera->GetObject().SetLocalPosition({0, 0, -4});
      stage.camera->backdrop = Camera::Backdrop::Color;
      stage.camera->background = ToColor(kBlue);
    });
    Templates::Register("Ball", [](Object& object) {
      object.Add<MeshRenderer>(MeshBuilder().Sphere(kZero, 1).Build(),
                               Material::Unlit(ToColor(kRed)));
    });
    manager.lstModelUIList = {Spawn<ModelUIList>()};
  }

  // Makes a frame of 400 units, 200 pixels, at the given height and starts a loader on it. The
  // callback adds to `spawns` only when it is told that the stage is new.
  Object& Load(float y, const std::string& list = "ModelUI", const std::string& model = "Ball") {
    const ui::Builder frame = root.Child("Frame").Size(400).Y(y);
    frame.Add<ItemUILoader>().Init(list, model, "1", frame.Add<ui::Image>(), false,
                                   {world, [this](ItemUIBase&, bool first) { spawns += first; }});
    return frame.GetObject();
  }

  ui::Builder root = ui::Canvas::Create("Canvas").GetObject();
  ModelUIManager& manager = Spawn<ModelUIManager>();
  int spawns = 0;
};

TEST_F(ModelsInTheInterface, TwoLoadersShareOneStageUntilBothAreOutOfSight) {
  Object &upper = Load(400), &lower = Load(-400);
  const Bitmap shot = Shot();
  // Heights of 400 and -400 units are 200 pixels above and below the middle row, 480. Column 270
  // goes through the ball, and 180 is 10 pixels inside the left edge of the frame, where the
  // background shows.
  for (const int y : {280, 680}) {
    EXPECT_EQ(shot.At(270, y), kRed);
    EXPECT_EQ(shot.At(180, y), kBlue);
  }
  EXPECT_EQ(spawns, 1);

  const Ref<ItemUIBase> stage = manager.GetHeroUI("Ball", "1");
  EXPECT_EQ(stage->GetObject().Position().x, 1010);
  upper.SetActive(false);
  EXPECT_TRUE(stage->IsActive());
  // Here the loader stays active and is only moved far off the screen, which must count as out of
  // sight too.
  lower.SetLocalPosition({0, -5000, 0});
  RunFrames();
  EXPECT_FALSE(stage->IsActive());
}

TEST_F(ModelsInTheInterface, WhatIsMissingIsLogged) {
  const Object& noList = Load(0, "Other");
  const Object& noModel = Load(0, "ModelUI", "Cube");
  RunFrames();
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Can't find ModelUIList: ItemPath: Other",
                                                    "Can't Load Item: Cube"}));
  // A missing list switches the image off, while a missing model leaves it on.
  EXPECT_FALSE(noList.Require<ui::Image>().IsEnabled());
  EXPECT_TRUE(noModel.Require<ui::Image>().IsEnabled());
}

using Textures = DrawingTest;

TEST_F(Textures, OneFromTheWebReadsBackTheRightWayUp) {
  Bitmap picture(2, 2, kBlue);
  // One red corner among blue pixels makes a flip in either direction show up.
  picture.At(1, 0) = kRed;
  const TempFolder folder;
  ASSERT_TRUE(picture.SavePng(folder / "picture.png"));
  TestServer server;
  server.Serve("/picture.png", ReadFile(folder / "picture.png").value());

  std::vector<TexturePtr> answers;
  for (const char* path : {"/picture.png", "/none.png"}) {
    Helper::LoadTextureFromWeb(server.Url(path),
                               {world, [&](const TexturePtr& got) { answers.push_back(got); }});
    // Each request is waited for before the next one starts, which keeps the answers in order. The
    // frames that follow deliver the callback.
    Device::Get().web.WaitForNewRequests(60);
    RunFrames();
  }
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(
      std::ranges::equal(Helper::GetTextureReadable(*answers[0]).Pixels(), picture.Pixels()));
  // A failed download still calls back, with null.
  EXPECT_EQ(answers[1], nullptr);
  EXPECT_TRUE(log.Contains(", URL:" + server.Url("/none.png")));
}

}  // namespace
}  // namespace Ostrel::Framework
