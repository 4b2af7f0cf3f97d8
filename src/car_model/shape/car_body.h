#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "car_model/shape/car_design.h"
#include "car_model/shape/detail.h"

namespace Ostrel {

// Points on a body's right half, from the centre line outward, to which parts shape themselves.
struct Mounts {
  // Along the bottom edge of the nose.
  std::vector<Vec3> chin;
  // Across the deck where a wing stands, and again a little further forward.
  std::vector<Vec3> deckRear, deckFront;
  // The mouths of the exhausts.
  std::vector<Vec3> exhausts;
};

struct BuiltBody {
  MeshPtr mesh;
  Mounts mounts;
};

// All but the front, the rear and the wheels. Only the far body has wheels, which saves four draws.
BuiltBody BuildCarBody(const CarDesign& car, Detail detail);
// Starts building, on a worker, the body that the next BuildCarBody of this design and detail takes
// up, for a model that is to be shown before long. The design is held until then.
void BuildCarBodyAhead(std::shared_ptr<const CarDesign> car, Detail detail);
MeshPtr BuildFront(const FrontDesign& front, const CarDesign& car, const Mounts& mounts,
                   Detail detail);
MeshPtr BuildRear(const RearDesign& rear, const CarDesign& car, const Mounts& mounts,
                  Detail detail);

// The centre of the front right wheel.
Vec3 WheelCentre(const WheelsDesign& wheels);
// How far back a front may reach without fouling the wheels.
float RearmostOfFront(const CarDesign& car);

}  // namespace Ostrel
