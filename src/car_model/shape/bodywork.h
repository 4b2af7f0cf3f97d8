#pragma once

#include <optional>
#include <span>

#include "engine/render/mesh_builder.h"
#include "car_model/shape/car_design.h"
#include "car_model/shape/detail.h"

// The steps by which a car's body is built.
namespace Ostrel {

// The painted skin from the sills to the bonnet and the boot, with the arches cut out.
MeshPtr BuildHull(const CarDesign& car, Detail detail);
// What lies under the skin: the floor, the wheel wells and the lips of the arches.
void AddUnderside(MeshBuilder& mesh, const CarDesign& car, Detail detail);
MeshPtr BuildCabin(const CabinDesign& cabin, const Mesh& hull, Detail detail);

void AddPod(MeshBuilder& mesh, const PodDesign& pod, Detail detail);
void AddPlate(MeshBuilder& mesh, const PlateDesign& plate, Detail detail);
void AddTube(MeshBuilder& mesh, const TubeDesign& tube, Detail detail);
void AddBarrel(MeshBuilder& mesh, const BarrelDesign& barrel, float z, Detail detail);
void AddMirrors(MeshBuilder& mesh, const Vec3& at, Detail detail);
void AddDriver(MeshBuilder& mesh, const Vec3& helmet, Detail detail);

// Lays the car's decals on the faces of its skin, each later one over those before.
void AddDecals(MeshBuilder& mesh, const CarDesign& car, const Mesh& skin, const Mesh* cabin,
               Detail detail);
// The outermost point of `mesh` seen from that side, at two coordinates as a decal gives them.
std::optional<Vec3> FindSurface(const Mesh& mesh, Facing from, const Vec2& at);

}  // namespace Ostrel
