#pragma once

#include <array>
#include <memory>

#include "engine/render/mesh_renderer.h"
#include "car_model/shape/car_body.h"

namespace Ostrel {

class CarPlayerSkinSetup;

// From this far away a car is drawn coarsely, and its smaller parts not at all.
inline constexpr float kFarCarDistance = 16;

// One object for each wheel: back and front, right and left.
struct FourWheels {
  Ref<Object> wheel_BR, wheel_FR, wheel_BL, wheel_FL;

  std::array<Ref<Object>, 4> All() const { return {wheel_BR, wheel_FR, wheel_BL, wheel_FL}; }
};

// A car's wheels. Each is turned so that lowering its local Euler z rolls it forward.
class CarWheelSetup : public Component, public FourWheels {};
// Where a model wants them.
class WheelPoints : public Component, public FourWheels {};

// The model of one car type, as a template makes it.
class CarPlayerRenderConfig : public Component {
 public:
  // Builds the body, and hands the wheels and the colliders over to the car.
  void Init(CarPlayerSkinSetup& skin, CarWheelSetup& wheels);
  // Builds the body alone, for a model that is only looked at.
  void Shape(Detail value);
  void SetLayer();

  std::shared_ptr<const CarDesign> design;
  // Both are known once the body is built.
  Detail detail = Detail::Near;
  Mounts mounts;

  Ref<CarWheelSetup> carWheelSetup;
  Ref<CarPlayerSkinSetup> carPlayerSkinSetup;
  Ref<MeshRenderer> body;
  Ref<Object> bodyCollider, bodyTrapCollider, smoothCollider;
  Ref<WheelPoints> wheelPoints;
  Ref<Object> objNitroEffect, objSmokeEffect;
};

void BuildCarModel(Object& root, std::shared_ptr<const CarDesign> design);

}  // namespace Ostrel
