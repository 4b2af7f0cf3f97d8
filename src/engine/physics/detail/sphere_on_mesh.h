#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/detail/shape.h"

namespace Ostrel::physics {

// Fills `manifold` with the contacts of a sphere that is about to move by `travel` over a mesh.
// Bullet's general routine also reports the seams between triangles, which trip a fast sphere.
void CollideSphereWithMesh(Shape& sphere, Shape& mesh, Vec3 travel, btPersistentManifold& manifold);

}  // namespace Ostrel::physics
