#include "race/tuning.h"

#include "race/camera/race_camera.h"
#include "race/car/apply_gravity.h"
#include "race/car/bound_checker.h"
#include "race/car/car_audio.h"
#include "race/car/car_player.h"
#include "race/computer/car_computer.h"
#include "race/computer/car_finder.h"
#include "race/layers.h"

namespace Ostrel::Tuning {
namespace {

void ApplyToEveryCar(CarBase& car) {
  // Their product gives a top speed of 59, and this share of it carries a car on at that speed
  // once it has crossed the line.
  car.forceMovement = 7060;
  car.speed = 34;
  car.forceGravity = 50;
  car.forceGravityTrapCollision = 600;
  car.speedRemoveVelocityTrapCollision = 3;
  car.wheelRotateSpeed = 1100;
  car.animationCurveMoveHorizontal = Curve::Line(0, 0, 7, 0.4f);
}

}  // namespace

// A knock's push is its impulse, so the mass sets how far cars bounce off each other.
const float kCarMass = 40;
const float kProbeHeight = 0.5f;
const std::array<Vec3, 5> kLaneProbes{
    {{-7, 1.2f, 0}, {-3.4f, 1.2f, 0}, {0, 1.2f, 0}, {3.4f, 1.2f, 0}, {7, 1.2f, 0}}};

void Apply(CarPlayer& car) {
  ApplyToEveryCar(car);
  car.distanceTeeringDelta = 0.5f;
  car.smoothHorizontalSpeed = 12;
  // Fast enough that the shield of a revival carries the car past the trap that wrecked it.
  car.fingerDownValueMultiplyStart = 0.75f;
}

// A drag across two thirds of the screen takes the car across the road.
void Apply(PlayerInput& input) {
  input.inputHorizontalScaler = 0.009f;
  input.fingerUpValueMultiply = 0.5f;
}

void Apply(CarComputer& car) {
  ApplyToEveryCar(car);
  // One scan's worth of steering then takes it as far as the probe that was chosen.
  car.distanceTeeringDelta = 0.35f;
  car.smoothHorizontalSpeed = 10;
  car.fingerDownValueMultiplyStart = 0.8f;
}

void Apply(CarFinder& finder) {
  finder.Trap = Mask::Trap;
  finder.distanceRayCast = 70;
  finder.carSize = {3, 1.6f, 1};
}

void Apply(ApplyTarget& frame) { frame.distanceBack = 4.6f; }

void Apply(ApplyGravity& gravity) {
  gravity.ground = gravity.layerCheckFly = Mask::Road;
  // Jumps are laid out for these two, and landings only shake with a whole number of steps to each
  // unit of acceleration.
  gravity.gravityMultiply = 0.1f;
  gravity.accelerationSpeed = 16;
}

void Apply(BoundChecker& walls) {
  walls.maskBound = Mask::Wall;
  walls.distanceToBound = 1.5f;
}

void Apply(CarRevival& revival) {
  revival.groundLayer = Mask::Road;
  revival.checkTrapLayer = Mask::NoRevival;
}

// Sounds have no place in the world, so five more engines would drown the player's own.
void Apply(CarAudio& audio, bool isPlayer) {
  audio.volumeMultiple = isPlayer ? 1 : 0;
  audio.audioSource_SoundEffect->SetVolume(isPlayer ? 1 : 0.2f);
}

void Apply(RaceCamera& camera, OrbitRig& rig) {
  // The lens is very wide, so the camera sits close for the car to fill a third of the screen.
  camera.middleRigDefault = {5.2f, 6.3f};
  camera.middleRigNitro = {4.4f, 6};
  camera.cameraForwardDistance = 10;
  Orbit& orbit = rig.orbits[OrbitRig::kMiddle];
  orbit.aimOffset = {0, 2.4f, 3};
  // The car slides across the picture before the camera follows, which makes steering feel direct.
  orbit.damping.position = {0.45f, 0.1f, 0};
}

}  // namespace Ostrel::Tuning
