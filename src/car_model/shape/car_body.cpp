/*
 * Assembles a car's body into one mesh and finds where separate parts are to be mounted on it.
 * MakeCarBody works in layers, because later ones are placed by searching the surfaces of those
 * before. BuildCarBodyAhead gives the same work to a worker and leaves the future in
 * `bodiesAhead`; BuildCarBody takes it from there, or does the work itself if there is none. The
 * map has no lock and the worker's task doesn't touch it, so both functions have to be called from
 * one thread.
 */
#include "car_model/shape/car_body.h"

#include <future>
#include <map>

#include "engine/core/workers.h"
#include "car_model/shape/bodywork.h"
#include "car_model/shape/wheel.h"

namespace Ostrel {
namespace {

constexpr float kLampProud = 0.045f;
constexpr float kExhaustProud = 0.12f;
constexpr float kDeckDepth = 0.36f;

// The z of a barrel's face.
float FaceZ(const BarrelDesign& barrel, const Mesh& skin, float proud) {
  if (barrel.z) return *barrel.z;
  const bool isNose = barrel.on == Facing::Nose;
  const Vec3 end = isNose ? skin.LocalBounds().max : skin.LocalBounds().min;
  // The skin falls away toward the corners, so it is the inner edge that has to stand clear.
  const Vec2 inner{std::max(barrel.at.x - barrel.radius * 0.6f, 0.0f),
                   barrel.at.y - (isNose ? barrel.radius * 0.6f : 0)};
  // With no skin at that spot, the end of its bounds is used. A lamp over a nose at z 2.1 gets
  // 2.145, and an exhaust over a tail at -2 gets -2.12.
  return FindSurface(skin, barrel.on, inner).value_or(end).z + (isNose ? proud : -proud);
}

std::vector<Vec3> FindChin(const CarDesign& car, const Mesh& hull, int steps) {
  const HullDesign::Section& nose = car.hull.sections.back();
  const float nearestZ = RearmostOfFront(car) + 0.09f;
  std::vector<Vec3> chin;
  float z = nose.z;
  for (int step = 0; step <= steps; ++step) {
    // Closer together toward the corner, where the outline turns.
    const float x = car.mounts.frontSpan * std::sin(kPi / 2 * step / steps);
    const auto skin = FindSurface(hull, Facing::Nose, {x, nose.floor + 0.08f});
    // Past the side of a narrow nose the line goes on as a swept wing.
    const float swept = chin.empty() ? z : z - (x - chin.back().x) * 0.3f;
    // Past the nose's own half width a hit would lie on wider hull further back, so it isn't used.
    // `z` itself stays unclamped for the next step; the stored point is what is held ahead of the
    // wheels.
    z = skin && x < nose.halfWidth ? skin->z : swept;
    chin.emplace_back(x, nose.floor, std::max(z, nearestZ));
  }
  return chin;
}

std::vector<Vec3> FindDeck(const CarDesign& car, const Mesh& shell, float z, int steps) {
  std::vector<Vec3> deck;
  Vec3 last{0, car.hull.sections.front().deck, z};
  for (int step = 0; step <= steps; ++step) {
    const float x = car.mounts.rearHalfWidth * step / steps;
    // Off the edge of the shell the deck goes on level at the last height found, or at the tail
    // section's if there was none.
    last = FindSurface(shell, Facing::Top, {x, z}).value_or(Vec3(x, last.y, z));
    deck.push_back(last);
  }
  return deck;
}

Mounts FindMounts(const CarDesign& car, const Mesh& hull, const Mesh& shell, Detail detail) {
  const int steps = detail == Detail::Showroom ? 8 : 2;
  return {FindChin(car, hull, steps), FindDeck(car, shell, car.mounts.rearZ, steps),
          FindDeck(car, shell, car.mounts.rearZ + kDeckDepth, steps)};
}

void AddFixedWheels(MeshBuilder& mesh, const WheelsDesign& wheels) {
  const MeshPtr wheel = BuildWheel(wheels.rim, Detail::Far);
  const Vec3 scale(wheels.radius / kWheelRadius);
  mesh.Mirrored([&] {
    mesh.Append(*wheel, {.at = WheelCentre(wheels), .scale = scale});
    mesh.Append(*wheel, {.at = WheelCentre(wheels) * Vec3(1, 1, -1), .scale = scale});
  });
}

// What stands clear of the painted skin, and the far body's wheels. The exhausts' mouths go into
// `mounts`.
void AddFittings(MeshBuilder& mesh, const CarDesign& car, const Mesh& skin, Detail detail,
                 Mounts& mounts) {
  for (const PodDesign& pod : car.pods) {
    // Pods with paint above 0 are already part of the skin, so that decals can lie on them.
    if (pod.finish.paint == 0) AddPod(mesh, pod, detail);
  }
  for (const PlateDesign& plate : car.plates) AddPlate(mesh, plate, detail);
  for (const TubeDesign& tube : car.tubes) AddTube(mesh, tube, detail);
  for (const BarrelDesign& barrel : car.barrels) {
    AddBarrel(mesh, barrel, FaceZ(barrel, skin, kLampProud), detail);
  }
  for (const BarrelDesign& exhaust : car.exhausts) {
    // The recorded mouth and the barrel share one z, so what is mounted there meets the pipe's
    // face.
    mounts.exhausts.emplace_back(exhaust.at, FaceZ(exhaust, skin, kExhaustProud));
    AddBarrel(mesh, exhaust, mounts.exhausts.back().z, detail);
  }
  if (car.mirror) AddMirrors(mesh, *car.mirror, detail);
  if (car.driver) AddDriver(mesh, *car.driver, detail);
  if (detail == Detail::Far) AddFixedWheels(mesh, car.wheels);
}

struct BodyAhead {
  std::shared_ptr<const CarDesign> car;
  std::future<BuiltBody> body;
};

// Keyed by the design's address, not its contents, so an equal design elsewhere isn't found. The
// entry's `car` keeps that address from being reused while the body waits.
std::map<std::pair<const CarDesign*, Detail>, BodyAhead> bodiesAhead;

BuiltBody MakeCarBody(const CarDesign& car, Detail detail) {
  const MeshPtr hull = BuildHull(car, detail);
  const MeshPtr cabin = car.cabin ? BuildCabin(*car.cabin, *hull, detail) : nullptr;

  MeshBuilder mesh;
  mesh.Append(*hull);
  for (const PodDesign& pod : car.pods) {
    if (pod.finish.paint > 0) AddPod(mesh, pod, detail);
  }
  const MeshPtr skin = mesh.Build();
  // Appending each result again counts on Build leaving the builder empty. The skin is kept for
  // decals and lamps, which go by the paint, and the shell, with the cabin, for the deck.
  mesh.Append(*skin);
  if (cabin) mesh.Append(*cabin);
  const MeshPtr shell = mesh.Build();
  Mounts mounts = FindMounts(car, *hull, *shell, detail);

  mesh.Append(*shell);
  AddUnderside(mesh, car, detail);
  AddDecals(mesh, car, *skin, cabin.get(), detail);
  AddFittings(mesh, car, *skin, detail, mounts);
  return {mesh.Build(), mounts};
}

}  // namespace

BuiltBody BuildCarBody(const CarDesign& car, Detail detail) {
  // Extracting the entry makes a body built ahead serve one call. get() waits for a worker that
  // isn't done, and rethrows what it threw.
  auto ahead = bodiesAhead.extract({&car, detail});
  return ahead ? ahead.mapped().body.get() : MakeCarBody(car, detail);
}

void BuildCarBodyAhead(std::shared_ptr<const CarDesign> car, Detail detail) {
  const auto [entry, isNew] = bodiesAhead.try_emplace({car.get(), detail});
  if (!isNew) return;
  entry->second.body = Workers::Shared().Run([car, detail] { return MakeCarBody(*car, detail); });
  entry->second.car = std::move(car);
}

float RearmostOfFront(const CarDesign& car) {
  const WheelsDesign& wheels = car.wheels;
  // The centre lies half a tyre's width in from the track, so this is a whole width in. With an
  // axle at 1.45 and a radius of 0.5, a front too wide to pass between the wheels may reach back
  // to 2.01, a narrower one to 1.45.
  const float innerFace = 2 * WheelCentre(wheels).x - wheels.track;
  const bool fitsBetween = car.mounts.frontSpan + 0.1f < innerFace;
  return wheels.axle + (fitsBetween ? 0 : wheels.radius + 0.06f);
}

Vec3 WheelCentre(const WheelsDesign& wheels) {
  // The tyre's width scales with its radius, and taking off half of it keeps the outer face at
  // `track`.
  return {wheels.track - kWheelWidth / 2 * wheels.radius / kWheelRadius, wheels.radius,
          wheels.axle};
}

}  // namespace Ostrel
