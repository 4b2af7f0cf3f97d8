/*
 * Checks how a car's model, parts and paint are built and swapped, first on cars spawned directly
 * and then on the garage stage that shows one. The CarSkin tests call Setup and read part numbers,
 * colours and object counts from the resulting skinSetup. The GarageStage tests drive such a skin
 * through the stage's Show and Hide and step time with RunSeconds, because changes of bolted parts
 * are animated there. Completion callbacks are counted on both levels, so a change that reports
 * twice or not at all shows up.
 */
#include "engine/os/window.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "data/events.h"
#include "car_model/car_player_skin_setup.h"
#include "car_model/part_setup_data.h"
#include "car_model/stage/car_object_spawner.h"
#include "car_model/stage/car_ui_manager.h"
#include "support/data_test.h"

namespace Ostrel {
namespace {

using enum MaterialType;
using enum CarUIManager::CarUIType;

constexpr SelectCarChangeInfo kWholeCar{.isSelectCar = true};

CarMaterialPrefs Part(MaterialType kind, int number) {
  return {.materialType = kind, .material_id = number};
}

// Keeps the order of the slot's list, so one comparison checks both how many parts are fitted and
// which; an empty slot gives an empty list.
std::vector<int> Numbers(const std::vector<Ref<Object>>& parts) {
  std::vector<int> numbers;
  for (const Ref<Object>& part : parts)
    numbers.push_back(part->Require<PartSetupData>().material_id);
  return numbers;
}

// The action holds a reference to the counter, so the counter has to outlive every call.
Action<> Counting(int& count) {
  return Action<>::Unowned([&count] { ++count; });
}

// Stands in for a real car as owner of the effects: it keeps the nitro object it is handed, so
// that a test can see under which model that object ends up.
struct RaceCar : Component, CarEffectsOwner {
  explicit RaceCar(bool isPlayer) : isPlayer(isPlayer) {}
  void SetupNitroEffectObject(Object& effect) override { nitro = effect; }
  void SetupSmokeEffectObject(Object&) override {}
  bool FollowsGarage() const override { return isPlayer; }

  bool isPlayer;
  Ref<Object> nitro;
};

class CarSkin : public DataTest {
 protected:
  CarSkin() { RegisterCarTemplates(); }

  CarPlayerSkinSetup& SpawnCar(bool isPlayer = false) {
    Object& car = Spawn<RaceCar>(isPlayer).GetObject();
    return BuildCarSkin(car, car.AddChild("Body"));
  }

  // Dereferences without a check, so the number must belong to a car the save holds.
  static CarPrefs& Record(int car) { return *Progress().GameCarPrefs.GetCarPrefs(car); }
};

TEST_F(CarSkin, MakesANewModelOnlyForAnotherCar) {
  CarPlayerSkinSetup& skin = SpawnCar();
  int changes = 0, completions = 0;
  skin.Setup(0, kWholeCar, nullptr, Counting(changes), Counting(completions));
  // Both are held across the second Setup: one tells whether the model survived, the other whether
  // its wheel was replaced.
  const Ref<Object> first = skin.carDefault, wheel = skin.skinSetup->wheels.front();
  skin.Setup(0, kWholeCar, nullptr, Counting(changes), Counting(completions));
  RunFrames();
  EXPECT_TRUE(first);
  EXPECT_FALSE(wheel);
  // Car 0 again refits the parts but keeps the model, so only the first call counts as a change.
  EXPECT_EQ(changes, 1);

  skin.Setup(9, kWholeCar, nullptr, Counting(changes), Counting(completions));
  RunFrames();
  EXPECT_FALSE(first);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(completions, 3);
  // Searches the whole skin, so colliders left over from car 0 would raise the number.
  EXPECT_EQ(skin.GetObject().GetAllInChildren<Collider>().size(), 3u);
  EXPECT_EQ(skin.bodyTrapColliderDefault->ChildCount(), 1);
  EXPECT_TRUE(skin.GetObject().Require<RaceCar>().nitro->IsWithin(*skin.carDefault));
  // The off-roader's big wheels stand on the ground.
  const Bounds tyre = skin.skinSetup->wheels.front()->Require<MeshRenderer>().WorldBounds();
  EXPECT_NEAR(tyre.min.y, 0, 0.03f);
  // With its lowest point at 0, the tyre's highest point equals its diameter, which pins the size
  // to wheel_scale.
  EXPECT_NEAR(tyre.max.y, Tables().DB_Car.GetModel(9).wheel_scale, 0.03f);
}

TEST_F(CarSkin, APreviewStandsInForTheFittedPartOfItsKindOnly) {
  Record(2).SelectMaterial(Wheel, Part(Wheel, 1));
  Record(2).SelectMaterial(Rear, Part(Rear, 3));
  CarPlayerSkinSetup& skin = SpawnCar();
  const CarMaterialPrefs wheel = Part(Wheel, 4), unknown = Part(Rear, 99);

  skin.Setup(2, kWholeCar, &wheel);
  EXPECT_EQ(Numbers(skin.skinSetup->wheels), (std::vector{4, 4, 4, 4}));
  EXPECT_EQ(Numbers(skin.skinSetup->rears), std::vector{3});
  EXPECT_EQ(Numbers(skin.skinSetup->fronts), std::vector{0});

  // No wheel is previewed now, so the fitted 1 returns. The unknown rear 99 still displaces the
  // fitted 3, and the slot stays empty instead of falling back.
  skin.Setup(2, kWholeCar, &unknown);
  EXPECT_EQ(Numbers(skin.skinSetup->wheels), (std::vector{1, 1, 1, 1}));
  EXPECT_TRUE(skin.skinSetup->rears.empty());
}

TEST_F(CarSkin, PaintCoversTheBodyAndItsPartsUnlessTheFittedOneIsNotOwned) {
  CarPlayerSkinSetup& skin = SpawnCar();
  const CarMaterialPrefs red = Part(Paint, 1);
  const auto worn = [&] { return skin.skinSetup->body->material.color; };
  skin.Setup(5, kWholeCar, &red);
  EXPECT_EQ(worn(), Color::Hex(0xE8323C));
  EXPECT_EQ(skin.skinSetup->rears.front()->Require<MeshRenderer>().material.color, worn());

  skin.Setup(5, kWholeCar);
  const Color factory = skin.skinSetup->model->design->paint;
  EXPECT_EQ(worn(), factory);

  // With the car's own paint record locked, the same red preview that worked above gives way to
  // the factory colour.
  Record(5).paintInfo.itemState = ItemState::LOCKED;
  skin.Setup(5, kWholeCar, &red);
  EXPECT_EQ(worn(), factory);
}

TEST_F(CarSkin, APaintWithoutAMaterialForTheCarGivesItsFirst) {
  const PaintSetupData paint(1, {Material::Paint(kBlack), Material::Paint(kWhite)});
  EXPECT_EQ(paint.GetPaintMaterial(2).color, kBlack);
  EXPECT_TRUE(log.Contains("Cant find material: 2"));
}

TEST_F(CarSkin, EveryRowOfThePartTableHasATemplate) {
  for (const CarMaterialPrefs& part : Progress().GameCarPrefs.lstCarMaterialPrefs) {
    const PartSetup* setup = Tables().DB_EquipmentConfig.GetCarMaterialData(
        part.materialType, part.carType, part.material_id);
    // The pointer is tested before its path is read, so a part without a config row fails with its
    // id instead of crashing.
    EXPECT_TRUE(setup && Templates::Exists(setup->path)) << part.id;
  }
}

TEST_F(CarSkin, OnlyThePlayersCarFollowsTheGarage) {
  CarPlayerSkinSetup &player = SpawnCar(true), &rival = SpawnCar();
  player.Setup(0, kWholeCar);
  rival.Setup(0, kWholeCar);
  RunFrames();
  Progress().GameCarPrefs.SelectCar(7);
  // The event carries no car number, so a skin that follows the garage has to look up the
  // selection itself.
  Framework::Server::Get<OnCarSkinChanged>().Dispatch();
  EXPECT_EQ(player.currentCar, 7);
  EXPECT_EQ(rival.currentCar, 0);
}

class GarageStage : public CarSkin {
 protected:
  GarageStage() {
    RunFrames();
    stage.Show(Storage, 0, kWholeCar);
  }

  void Pick(MaterialType kind, int number) {
    // This part lives only until Pick returns while the animation runs on, so Show has to take
    // what it needs from the pointer during the call.
    const CarMaterialPrefs part = Part(kind, number);
    stage.Show(CarUIManager::CarUIType::Setup, 0, {.materialType = kind}, &part,
               Counting(completions));
  }

  float Angle() const { return stage.tfRotate->LocalEulerAngles().y; }

  CarUIManager& stage = BuildGarageStage();
  // Members are initialised in the order written, so stage must stand above this line, which
  // reaches through it. The reference holds only as long as the stage keeps the same SkinSetup.
  SkinSetup& parts = *stage.carObjectSpawner->carPlayerSkinSetup->skinSetup;
  int completions = 0;
};

TEST_F(GarageStage, SpinsWhileBrowsingAndStandsStillForAPart) {
  const float start = Angle();
  RunSeconds(2);
  // 40 degrees in 2 seconds is a spin of 20 degrees a second.
  EXPECT_NEAR(Angle() - start, 40, 0.1f);
  Pick(Paint, 1);
  // Paint completes within Show, before a frame has run, unlike the bolted parts in the next test.
  EXPECT_EQ(completions, 1);
  stage.FollowFront();
  RunSeconds(2);
  EXPECT_NEAR(Angle(), 220, 0.1f);
  EXPECT_TRUE(IsNear(stage.camera->GetObject().Position(), stage.posFront->Position()));
  stage.Show(Storage, 1, kWholeCar);
  RunSeconds(1);
  // The part view rested at 220, and one second of browsing adds 20.
  EXPECT_NEAR(Angle(), 240, 0.1f);
}

TEST_F(GarageStage, SwapsABoltedPartInMidAnimationAndCompletesOnce) {
  for (const auto& [kind, slot] :
       {std::pair{Wheel, &parts.wheels}, {Front, &parts.fronts}, {Rear, &parts.rears}}) {
    completions = 0;
    Pick(kind, 2);
    RunSeconds(0.2f);
    // The old part is still on at 0.2 seconds, the new one is on by 0.5, and the completion comes
    // only after that.
    EXPECT_EQ(Numbers(*slot).front(), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(Numbers(*slot).front(), 2);
    EXPECT_EQ(completions, 0);
    RunSeconds(2);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(GarageStage, AChangeCutShortStillCompletesOnceAndLeavesNothingOutOfPlace) {
  Pick(Wheel, 1);
  RunSeconds(0.25f);
  Pick(Rear, 1);
  // The second pick ends the unfinished wheel change and reports it at once; Hide later does the
  // same for the rear.
  EXPECT_EQ(completions, 1);
  RunSeconds(0.25f);
  stage.Hide();
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(stage.camera->IsActive());

  stage.Show(Storage, 0, kWholeCar);
  RunSeconds(2);
  // These two seconds would let a leftover animation report a third time or leave its parent moved
  // or shrunk.
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(IsNear(parts.wheelParent[0]->LocalPosition(), kZero));
  EXPECT_TRUE(IsNear(parts.rearParent->LocalScale(), kOne));
}

TEST_F(GarageStage, WidensTheLensOnAWideScreen) {
  EXPECT_EQ(stage.camera->fieldOfView, 30);
  World::Current().SetScreenSize({1536, 2048});
  const CarUIManager& wide = BuildGarageStage();
  RunFrames();
  EXPECT_EQ(wide.camera->fieldOfView, 40);
}

TEST_F(GarageStage, TwoHundredModelSwapsLeaveNothingBehind) {
  const Window window = Window::Offscreen({27, 48});
  Renderer::Get().SetDrawing(true);
  RunFrames(2);
  const int objects = world.ObjectCount(), buffers = gpu::LiveBufferCount();
  for (int swap = 1; swap <= 200; ++swap) {
    // Runs through cars 1 to 19 and then 0, ten times. Swap 200 ends on car 0, the one shown when
    // the counts were taken, so the two states can be compared.
    stage.Show(Storage, swap % 20, kWholeCar);
    RunFrames();
  }
  EXPECT_EQ(world.ObjectCount(), objects);
  EXPECT_EQ(gpu::LiveBufferCount(), buffers);
}

}  // namespace
}  // namespace Ostrel
