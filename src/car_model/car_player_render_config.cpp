/*
 * Builds a car's model in two stages. BuildCarModel sets up a template's root with an empty body
 * renderer, wheel points, effect objects and colliders, but no body mesh. Init later runs Shape,
 * which builds the mesh from the design and records the mounts, then places the car's wheels and
 * moves the colliders into holders on the car. A model that is only looked at gets Shape alone, so
 * its colliders and wheel points stay where they were made.
 */
#include "car_model/car_player_render_config.h"

#include "engine/physics/collider.h"
#include "data/keys.h"
#include "car_model/car_layers.h"
#include "car_model/car_player_skin_setup.h"
#include "car_model/exhaust_effects.h"

namespace Ostrel {
namespace {

// Every model has the same colliders, so that no car is at an advantage for its shape.
void AddColliders(Object& root, CarPlayerRenderConfig& model) {
  const auto add = [&](const char* name, const Geometry& geometry) -> Object& {
    Object& object = root.AddChild(name);
    object.Add<Collider>(geometry).SetSurface(0);
    return object;
  };
  // The radius equals the height of the centre, so the sphere just touches the model's ground. The
  // body box also starts at the ground (1.5 - 3 / 2 = 0), while the trap box starts at 0.2 (0.8 -
  // 1.2 / 2).
  model.smoothCollider = add("SmoothCollider", Geometry::Sphere(1.3f, {0, 1.3f, 0}));
  model.bodyCollider = add("BodyCollider", Geometry::Box({2.4f, 3, 4.6f}, {0, 1.5f, 0}));
  model.bodyTrapCollider = add("BodyTrapCollider", Geometry::Box({2.1f, 1.2f, 4.2f}, {0, 0.8f, 0}));
  model.smoothCollider->tag = Tagkeys::SmoothCollider;
  model.bodyCollider->tag = Tagkeys::Car;
  model.bodyTrapCollider->tag = Tagkeys::BodyTrapCollider;
  model.SetLayer();
}

WheelPoints& AddWheelPoints(Object& root, const WheelsDesign& wheels) {
  const auto add = [&](const char* name, float side, float end) -> Object& {
    Object& point = root.AddChild(name);
    // One centre serves all four wheels: side -1 mirrors it across the car and end -1 mirrors it
    // to the back.
    point.SetLocalPosition(WheelCentre(wheels) * Vec3(side, 1, end));
    return point;
  };
  WheelPoints& points = root.Add<WheelPoints>();
  points.wheel_BR = add("WheelPoint_BR", 1, -1);
  points.wheel_FR = add("WheelPoint_FR", 1, 1);
  points.wheel_BL = add("WheelPoint_BL", -1, -1);
  points.wheel_FL = add("WheelPoint_FL", -1, 1);
  return points;
}

void ReplaceChildren(Object& holder, Object& newcomer) {
  // The colliders of the previous model were moved here and so don't go when that model is
  // discarded. They are cleared before the newcomer is attached, or it would be discarded with
  // them.
  for (Object& old : holder.Children()) Discard(old);
  newcomer.SetParent(&holder);
}

}  // namespace

void CarPlayerRenderConfig::Init(CarPlayerSkinSetup& skin, CarWheelSetup& wheels) {
  carPlayerSkinSetup = skin;
  carWheelSetup = wheels;
  Shape(skin.detail);

  // Both lists come from FourWheels::All(), so an index means the same corner in each.
  const auto points = wheelPoints->All();
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Local places, because the body may be in mid-bounce above the wheels.
    wheels.All()[i]->SetLocalPosition(points[i]->LocalPosition());
    points[i]->SetActive(false);
  }
  ReplaceChildren(*skin.bodyColliderDefault, *bodyCollider);
  ReplaceChildren(*skin.bodyTrapColliderDefault, *bodyTrapCollider);
  ReplaceChildren(*skin.smoothColliderDefault, *smoothCollider);
  objNitroEffect->SetActive(false);
}

void CarPlayerRenderConfig::Shape(Detail value) {
  detail = value;
  BuiltBody built = BuildCarBody(*design, detail);
  // Must be set before the effects below, which are placed by the exhausts in it. These add new
  // plumes at each call, so Shape is meant to run once per model.
  mounts = std::move(built.mounts);
  body->SetMesh(built.mesh);
  if (detail == Detail::Near)
    body->AddStandIn(kFarCarDistance, BuildCarBody(*design, Detail::Far).mesh);
  AddNitroFlames(*objNitroEffect, mounts.exhausts);
  AddExhaustSmoke(*objSmokeEffect, mounts.exhausts);
}

void CarPlayerRenderConfig::SetLayer() {
  bodyCollider->layer = Layer::CarCollider;
  bodyTrapCollider->layer = Layer::CarTrapCollider;
  smoothCollider->layer = Layer::CarSmooth;
}

void BuildCarModel(Object& root, std::shared_ptr<const CarDesign> design) {
  CarPlayerRenderConfig& model = root.Add<CarPlayerRenderConfig>();
  model.body = root.Add<MeshRenderer>(nullptr, Material::Paint(design->paint));
  model.wheelPoints = AddWheelPoints(root, design->wheels);
  model.objNitroEffect = root.AddChild("Nitro");
  model.objSmokeEffect = root.AddChild("Smoke");
  model.objNitroEffect->SetActive(false);
  model.objSmokeEffect->SetActive(false);
  // Moved last, because the paint and the wheels are read through `design` above.
  model.design = std::move(design);
  AddColliders(root, model);
}

}  // namespace Ostrel
