/*
 * Checks a triangle mesh's counts and indices, then moves an accepted one into shared, constant
 * storage.
 */
#include "engine/physics/geometry.h"

#include <stdexcept>

namespace Ostrel {

Geometry Geometry::Mesh(CollisionMesh mesh) {
  const size_t count = mesh.vertices.size();
  if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) {
    throw std::invalid_argument("A collision mesh needs whole triangles");
  }
  // The check for emptiness must come before this, since an empty range has no maximum to take.
  if (std::ranges::max(mesh.indices) >= count) {
    throw std::invalid_argument("A collision mesh names a vertex it does not have");
  }
  if (!mesh.normals.empty() && mesh.normals.size() != count) {
    throw std::invalid_argument("A collision mesh needs a normal for every vertex, or none");
  }
  return {.kind = Kind::Mesh, .mesh = std::make_shared<const CollisionMesh>(std::move(mesh))};
}

}  // namespace Ostrel
