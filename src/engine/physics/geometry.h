#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace Ostrel {

// Triangles that are solid from both sides.
struct CollisionMesh {
  std::vector<Vec3> vertices;
  // Three to a triangle.
  std::vector<std::uint32_t> indices;
  // Optional, one to a vertex. Rays then report the normal of the curved surface that the
  // triangles stand for, so that whatever steers by it does not feel the facets.
  std::vector<Vec3> normals;
};

// The form of a collider, in the space of its object.
struct Geometry {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  enum class Axis { X, Y, Z };

  static Geometry Box(Vec3 size, Vec3 center = kZero) {
    return {.kind = Kind::Box, .center = center, .size = size};
  }
  static Geometry Sphere(float radius, Vec3 center = kZero) {
    return {.kind = Kind::Sphere, .center = center, .radius = radius};
  }
  // `length` is from tip to tip.
  static Geometry Capsule(float radius, float length, Axis axis = Axis::Y, Vec3 center = kZero) {
    return {
        .kind = Kind::Capsule, .center = center, .radius = radius, .length = length, .axis = axis};
  }
  // For ground and walls: two meshes never collide with each other.
  // Throws std::invalid_argument for a mesh without triangles or with an index out of range.
  static Geometry Mesh(CollisionMesh mesh);

  Kind kind = Kind::Box;
  Vec3 center = kZero;
  Vec3 size = kOne;
  float radius = 0.5f;
  float length = 2;
  Axis axis = Axis::Y;
  std::shared_ptr<const CollisionMesh> mesh;
};

}  // namespace Ostrel
