#pragma once

#include "car_model/car_player_render_config.h"
#include "car_model/skin_setup.h"

namespace Ostrel {

// The race car, as far as its model needs to know it.
class CarEffectsOwner {
 public:
  virtual void SetupNitroEffectObject(Object& effect) = 0;
  virtual void SetupSmokeEffectObject(Object& effect) = 0;
  // The player's car changes along with what is chosen in the garage.
  virtual bool FollowsGarage() const { return false; }

 protected:
  ~CarEffectsOwner() = default;
};

// Dresses a car, in the race or in the garage, in the model of a car type and its fitted parts.
// A race car has its CarEffectsOwner on the same object.
class CarPlayerSkinSetup : public Component {
 public:
  // `preview` is a part to show in place of the fitted one of its kind. `onChangeCar` runs if a new
  // model had to be made, and `onComplete` when the parts are on.
  void Setup(int carID, SelectCarChangeInfo info, const CarMaterialPrefs* preview = nullptr,
             Action<> onChangeCar = {}, Action<> onComplete = {});
  void OnCarSkinChanged();

  Detail detail = Detail::Near;
  int carType = 0;
  // The type of the fitted model.
  int currentCar = -1;
  Ref<CarWheelSetup> carWheelSetup;
  Ref<SkinSetup> skinSetup;
  // The fitted model and what it hangs under.
  Ref<Object> carDefault, parent;
  // These hold the model's colliders; deactivating one switches its collider off.
  Ref<Object> bodyColliderDefault, bodyTrapColliderDefault, smoothColliderDefault;
  // The shadow and the under-glow, which have nothing to fall on while the car is in the air.
  Ref<Object> groundEffects;

 private:
  void OnFirstFrame() override;
  void SwapModel();
};

// Gives `car` all that a model needs. What is drawn hangs under `body`, whose origin is on the
// ground; the colliders hang under `car` itself.
CarPlayerSkinSetup& BuildCarSkin(Object& car, Object& body);

// Registers "Cars/..." for every car of the tables and "Parts/...". A malformed car file throws.
void RegisterCarTemplates();
// Has the body of the car type's model built on a worker, at this detail, for its next showing.
void BuildCarModelAhead(int carType, Detail detail);

}  // namespace Ostrel
