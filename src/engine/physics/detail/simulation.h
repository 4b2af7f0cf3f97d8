#pragma once

#include <array>
#include <bit>
#include <span>
#include <vector>

#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include "engine/physics/detail/link.h"
#include "engine/physics/detail/pair.h"
#include "engine/scene/object.h"

namespace Ostrel::physics {

// Bullet's narrow phase and solver under a step of our own. Its ready-made world filters whole
// bodies and revisits every object each step; here each shape has a layer, and the work grows
// only with the few shapes that bodies carry.
class Simulation {
 public:
  Simulation();

  // A shape's layer, carrier and trigger flag must not change while it is in.
  void Add(Shape& shape);
  void Remove(Shape& shape);
  void Add(btRigidBody& body);
  void Remove(btRigidBody& body);

  void SetPartners(int layer, LayerMask partners);

  // These two hold for the next step only.
  void Join(Link& link) { links.push_back(&link); }
  void KeepApart(const btRigidBody& first, const btRigidBody& second);

  // Resolves contacts and moves the bodies. The touches are good until the next step.
  std::span<const Touch> Step(float step);

  // The nearest hit that `cast` finds among the shapes of `mask` that reach into `extent`.
  template <class Cast>
  std::optional<CastHit> Nearest(const Extent& extent, LayerMask mask, const Cast& cast) {
    std::optional<CastHit> nearest;
    ForEachShape(extent, mask, [&](Shape& shape) {
      const std::optional<CastHit> hit = cast(shape);
      if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    });
    return nearest;
  }

 private:
  static constexpr int kLayerCount = 32;

  template <class Visit>
  void ForEachShape(const Extent& extent, LayerMask mask, const Visit& visit) {
    for (; mask != 0; mask &= mask - 1) {
      for (Shape* shape : layers[std::countr_zero(mask)]) {
        if (shape->extent.Overlaps(extent)) visit(*shape);
      }
    }
  }

  void FindPairs(float step);
  bool AreKeptApart(const Shape& first, const Shape& second) const;
  void KeepPair(Shape& first, Shape& second);
  void Solve(float step);
  void MoveBodies(float step);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  Solver solver;
  btContactSolverInfo settings;

  std::array<std::vector<Shape*>, kLayerCount> layers;
  std::array<LayerMask, kLayerCount> partnersOf;
  std::vector<Shape*> carried;
  std::vector<btCollisionObject*> bodies;
  std::vector<btTypedConstraint*> links;
  std::vector<std::pair<const btRigidBody*, const btRigidBody*>> apart;
  std::uint64_t lastId = 0;

  // In the order of their keys.
  std::vector<Pair> pairs;
  std::vector<btPersistentManifold*> manifolds;
  std::vector<Touch> touches;
};

}  // namespace Ostrel::physics
