/*
 * Puts together both kinds of race car in code, as a tree of objects with their components.
 * BuildCar makes what they share, and its order matters, since the later helpers fill in fields of
 * the car component. The player's car then gets touch input, a camera target and wind, and a
 * computer car gets a driver with a probe for each lane. Figures that need tuning come from
 * Tuning::Apply, called once the component exists.
 */
#include "race/car/car_templates.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/builder.h"
#include "framework/effects/delay_despawn.h"
#include "framework/effects/particle_styles.h"
#include "data/keys.h"
#include "race/car/apply_gravity.h"
#include "race/car/bound_checker.h"
#include "race/car/car_audio.h"
#include "race/car/car_info.h"
#include "race/car/car_status.h"
#include "race/computer/car_auto_controller.h"
#include "race/layers.h"
#include "race/traps/wall_sensor.h"
#include "race/tuning.h"

namespace Ostrel {
namespace {

constexpr char kSparks[] = "Effects/HitToWall";
constexpr Color kPlayerCyan = Color::Hex(0x5FD9FF);

// Fades a rival's name out when it is too far off to read, or so near that it would hide the road.
class LegibleOnly : public ui::Element {
  // The name appears between scales of 0.3 and 0.42, stays full up to 1.2 and is gone at 1.5. The
  // second InverseLerp has its ends swapped to run downwards, so 1.35 gives one half. Dividing by
  // the density gives the same result on coarse and fine screens.
  void Affect(ui::Look& look) const override {
    const float scale = look.toScreen.x.x / look.density;
    look.tint.a *= InverseLerp(0.3f, 0.42f, scale) * InverseLerp(1.5f, 1.2f, scale);
  }
};

Object& AddPoint(Object& parent, const char* name, Vec3 position) {
  Object& point = parent.AddChild(name);
  point.SetLocalPosition(position);
  return point;
}

void AddRigidBody(Object& root) {
  RigidBody& body = root.Add<RigidBody>();
  body.useGravity = false;
  // Contacts can push the car but not spin it.
  body.SetRotationFrozen(true);
  body.SetMass(Tuning::kCarMass);
}

void AddSenses(Object& root, CarBase& car) {
  ApplyGravity& gravity = root.Add<ApplyGravity>();
  // CarRevival casts its rays from here too, both down to the road and along it for traps, so
  // moving this point changes which poses are noted.
  gravity.pointToHit = AddPoint(root, "PointToHit", kUp * Tuning::kProbeHeight);
  Tuning::Apply(gravity);
  Tuning::Apply(root.Add<CarRevival>());

  BoundChecker& walls = root.Add<BoundChecker>();
  walls.rightDirections = {root};
  // This child is turned half round, so its right is the car's left, and both sides can be checked
  // in the same way.
  walls.leftDirections = {root.AddChild("Leftward")};
  walls.leftDirections.front()->SetLocalEulerAngles({0, 180, 0});
  Tuning::Apply(walls);
  car.boundChecker = walls;

  Object& sensor = root.AddChild("WallSensor");
  sensor.layer = Layer::WallSensor;
  // A trigger senses a wall without pushing the car away from it.
  sensor.Add<Collider>(Geometry::Sphere(1, {0, 1.3f, 0}), Collider::Kind::Trigger);
  car.wallSensor = sensor.Add<WallSensor>();
}

Object& AddShield(Object& parent) {
  Object& shield = AddPoint(parent, "Shield", {0, 0.7f, 0});
  shield.Add<MeshRenderer>(MeshBuilder().Smooth().Ellipsoid(kZero, {2, 1.6f, 3.3f}, 24).Build(),
                           Material::Bubble(Color::Hex(0x5CF2A0)));
  shield.SetActive(false);
  return shield;
}

// A blast, and then flames high enough on the car to be seen from behind it.
ParticleSystem& AddWreckFire(Object& parent) {
  ParticleSystem& fire = Framework::AddFire(parent);
  Object& object = fire.GetObject();
  object.SetLocalPosition({0, 1.7f, 0.2f});
  Object& blast = Framework::AddExplosion(object).GetObject();
  blast.SetLocalRotation(kNoRotation);
  blast.SetLocalScale(0.7f);
  // The blast hangs under the flames, so switching this one object on starts both.
  object.SetActive(false);
  return fire;
}

void AddLooks(Object& root, CarBase& car) {
  // The shield and the fire hang on BodyRotate and not on Body, so they turn with it but don't
  // follow a move of Body alone.
  car.tfBodyRotate = root.AddChild("BodyRotate");
  car.tfBodyRotate->layer = Layer::CarBody;
  car.tfBody = car.tfBodyRotate->AddChild("Body");
  CarPlayerSkinSetup& skin = BuildCarSkin(root, *car.tfBody);
  car.carWheelSetup = skin.carWheelSetup;
  car.bodyTrapCollider = skin.bodyTrapColliderDefault;

  car.objShield = AddShield(*car.tfBodyRotate);
  car.fireEffect = AddWreckFire(*car.tfBodyRotate);
  car.hitToWallTemplate = kSparks;
  root.Add<CarStatus>().statusPoint = AddPoint(root, "StatusPoint", {0, 1.9f, 0});
}

CarAudio& AddAudio(Object& root) {
  CarAudio& audio = root.Add<CarAudio>();
  audio.audioSource_Main = root.Add<AudioSource>();
  // The engine's source starts silent. Effects have a source of their own, so playing one leaves
  // the engine's volume alone.
  audio.audioSource_Main->SetVolume(0);
  audio.audioSource_SoundEffect = root.Add<AudioSource>();
  audio.engine_LowClip = "engine_low";
  audio.engine_HighClip = "engine_high";
  return audio;
}

CarInfo& AddSign(Object& root, bool isPlayer) {
  Object& object = AddPoint(root, "CarInfo", {0, 2.5f, 0});
  // Turns the sign's units into the world's: 520 wide comes to 3.64 for the player and 6.24 for a
  // rival, whose name has to be read from further off.
  object.SetLocalScale(isPlayer ? 0.007f : 0.012f);
  const ui::Builder sign = ui::Builder(object).Size(520, 80);
  sign.Add<ui::Canvas>(-1, ui::Canvas::Space::World);
  CarInfo& info = sign.Add<CarInfo>();
  info.isPlayer = isPlayer;
  if (!isPlayer) {
    sign.Add<LegibleOnly>();
    info.alphaGroup = sign.Add<ui::AlphaGroup>();
  }
  sign.Label("txtPlayerName", "", 64)
      .Font(ui::Font::Body)
      .Tint(isPlayer ? kPlayerCyan : kWhite)
      .Outline(5, Color::Hex(0x252736, 0.8f))
      .Into(info.txtPlayerName);
  // Bars start hidden and are shown by SetEnableNitro and SetEnableShield. At 36 high and 42 apart
  // they leave a gap of 6, so both can show at once.
  const auto addBar = [&](const char* name, const char* sprite, float height) {
    return sign.Slider(name, "kit/bar_track", sprite).Size(260, 36).Y(height).Hidden();
  };
  addBar("sliderNitro", "kit/bar_cyan", 66).Into(info.sliderNitro);
  addBar("sliderShield", "kit/bar_green", 108).Into(info.sliderShield);
  return info;
}

// `Kind` has to derive from CarBase. It is added before AddSenses and AddLooks, which write to its
// fields, and tuned last, when its parts are in place.
template <class Kind>
Kind& BuildCar(const char* name, bool isPlayer) {
  Object& root = Object::Create(name);
  root.tag = Tagkeys::Car;
  AddRigidBody(root);
  // The car projects in every step. Only the camera needs it done between steps as well.
  root.Add<SplineProjector>().SetEnabled(isPlayer);
  Kind& car = root.Add<Kind>();
  AddSenses(root, car);
  AddLooks(root, car);
  Tuning::Apply(AddAudio(root), isPlayer);
  car.carInfo = AddSign(root, isPlayer);
  Tuning::Apply(car);
  return car;
}

CarFinder& AddFinder(Object& root) {
  CarFinder& finder = root.Add<CarFinder>();
  // The index is the lane, from left to right, and CarAutoController uses it again to pick a
  // steering value. The probes must therefore keep the order of PositionCarInRoad and of
  // kLaneSteering, with no more lanes than either has.
  for (size_t lane = 0; lane < Tuning::kLaneProbes.size(); ++lane) {
    finder.lstPointCheckTrap.push_back(
        {AddPoint(root, "Probe", Tuning::kLaneProbes[lane]), static_cast<PositionCarInRoad>(lane)});
  }
  Tuning::Apply(finder);
  return finder;
}

}  // namespace

CarPlayer& BuildPlayerCar() {
  CarPlayer& car = BuildCar<CarPlayer>("CarPlayer", true);
  Object& root = car.GetObject();
  car.playerInput = root.Add<PlayerInput>();
  Tuning::Apply(*car.playerInput);
  car.cameraTarget = root.AddChild("CameraTarget");
  car.wind = Framework::AddWind(root);
  // No wind until CarPlayer::OnPhysicsFrame raises the share.
  car.wind->lifetimeShare = 0;
  return car;
}

CarComputer& BuildComputerCar() {
  CarComputer& car = BuildCar<CarComputer>("CarComputer", false);
  // The driver's OnCreate looks up the CarBase added by BuildCar and uses carFinder, which is set
  // only on the next line. It must not run before the build is over.
  CarAutoController& driver = car.GetObject().Add<CarAutoController>();
  driver.carFinder = AddFinder(car.GetObject());
  return car;
}

void RegisterCarEffectTemplates() {
  // Cars ask for these sparks by the same key, through hitToWallTemplate, so this has to be
  // registered before the first one is needed.
  Templates::Register(kSparks, [](Object& root) {
    Framework::AddSparks(root);
    auto& despawn = root.Add<Framework::DelayDespawn>();
    despawn.poolKey = PoolKeys::hit_wall;
    despawn.duration = 0.7f;
  });
}

}  // namespace Ostrel
