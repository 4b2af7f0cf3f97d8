/*
 * Fits a car with the model of its type and keeps the lasting frame that models are swapped in.
 * BuildCarSkin makes that frame once: holders for the model, the parts, the wheels, the ground
 * effects and the colliders. Setup then replaces the model if the type differs, hands the model's
 * effects to the race car if there is one, and passes on to SkinSetup to fit the parts. A car that
 * follows the garage also runs Setup again whenever the skin event fires.
 */
#include "car_model/car_player_skin_setup.h"

#include "engine/scene/templates.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/events.h"

namespace Ostrel {
namespace {

// A wheel spins about its Z, which is turned to lie along the axle. Its holder turns the part back,
// with the rim facing out.
Object& AddWheel(Object& wheels, const char* name, float side, Ref<Object>& holder) {
  Object& wheel = wheels.AddChild(name);
  wheel.SetLocalEulerAngles({0, -90, 0});
  holder = wheel.AddChild("Holder");
  // On the right the two turns cancel (-90 + 90 = 0). On the left they add up to -180, so the same
  // rim mesh faces the other way.
  holder->SetLocalEulerAngles({0, 90 * side, 0});
  return wheel;
}

CarWheelSetup& AddWheels(Object& body, SkinSetup& parts) {
  Object& object = body.AddChild("Wheels");
  CarWheelSetup& wheels = object.Add<CarWheelSetup>();
  // The indices of wheelParent follow the order of FourWheels::All(): BR, FR, BL, FL.
  wheels.wheel_BR = AddWheel(object, "Wheel_BR", 1, parts.wheelParent[0]);
  wheels.wheel_FR = AddWheel(object, "Wheel_FR", 1, parts.wheelParent[1]);
  wheels.wheel_BL = AddWheel(object, "Wheel_BL", -1, parts.wheelParent[2]);
  wheels.wheel_FL = AddWheel(object, "Wheel_FL", -1, parts.wheelParent[3]);
  return wheels;
}

}  // namespace

void CarPlayerSkinSetup::Setup(int carID, SelectCarChangeInfo info, const CarMaterialPrefs* preview,
                               Action<> onChangeCar, Action<> onComplete) {
  carType = carID;
  // The same type keeps its model and only has its parts set up again. The second test covers a
  // car that has no model yet.
  if (currentCar != carType || !carDefault) {
    SwapModel();
    onChangeCar();
  }
  currentCar = carType;

  CarPlayerRenderConfig& model = carDefault->Require<CarPlayerRenderConfig>();
  if (auto* carBase = GetObject().Get<CarEffectsOwner>()) {
    carBase->SetupNitroEffectObject(*model.objNitroEffect);
    carBase->SetupSmokeEffectObject(*model.objSmokeEffect);
  }
  // The parts are shaped to this model, so SkinSetup must be given it before its own Setup runs.
  skinSetup->model = model;
  skinSetup->body = model.body;
  skinSetup->Setup(carType, info, preview, onComplete);
}

void CarPlayerSkinSetup::SwapModel() {
  const std::string& path = Tables().DB_CarModule.GetModel(static_cast<CarType>(carType));
  const Ref<Object> model = Templates::Instantiate(path, parent.Get());
  model->Require<CarPlayerRenderConfig>().Init(*this, *carWheelSetup);
  // The new model takes over the pose of the old one, which must be read before the old one is
  // discarded. On the first fitting there is nothing to take over.
  if (carDefault) {
    model->SetLocalPosition(carDefault->LocalPosition());
    model->SetLocalRotation(carDefault->LocalRotation());
    Discard(*carDefault);
  }
  carDefault = model;
}

void CarPlayerSkinSetup::OnCarSkinChanged() {
  Setup(Progress().GameCarPrefs.carSelectedID, {.isSelectCar = true});
}

void CarPlayerSkinSetup::OnFirstFrame() {
  const auto* carBase = GetObject().Get<CarEffectsOwner>();
  // Cars without an owner, or whose owner doesn't follow the garage, change only when Setup is
  // called on them.
  if (!carBase || !carBase->FollowsGarage()) return;
  Framework::Server::Get<Ostrel::OnCarSkinChanged>().AddListener(
      {*this, &CarPlayerSkinSetup::OnCarSkinChanged});
}

CarPlayerSkinSetup& BuildCarSkin(Object& car, Object& body) {
  SkinSetup& parts = car.Add<SkinSetup>();
  CarPlayerSkinSetup& skin = car.Add<CarPlayerSkinSetup>();
  skin.skinSetup = parts;
  skin.parent = body.AddChild("Model");
  // Front and Rear are siblings of the car model under `parent`, not its children, so they survive
  // SwapModel.
  parts.frontParent = skin.parent->AddChild("Front");
  parts.rearParent = skin.parent->AddChild("Rear");
  skin.carWheelSetup = AddWheels(body, parts);

  skin.groundEffects = body.AddChild("Ground");
  AddBlobShadow(*skin.groundEffects, {4.1f, 6.5f}, 0.72f);
  parts.lightAuraParent = skin.groundEffects->AddChild("Light");

  skin.bodyColliderDefault = car.AddChild("BodyColliders");
  skin.bodyTrapColliderDefault = car.AddChild("TrapColliders");
  skin.smoothColliderDefault = car.AddChild("SmoothColliders");
  return skin;
}

}  // namespace Ostrel
