/*
 * Advances the bodies and shapes registered with it by one step at a time. Step pairs up shapes
 * that are near each other, lets the solver change velocities by their contacts and the links,
 * moves the bodies with their shapes, and then asks each pair whether a touch began. Only carried
 * shapes search for partners, through the layers that theirs may meet. Shapes and bodies are held
 * by pointer, so they must be removed before they are destroyed.
 */
#include "engine/physics/detail/simulation.h"

namespace Ostrel::physics {
namespace {

constexpr int kUsualPairs = 256;
constexpr float kMargin = 0.05f;

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = kUsualPairs;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = 2 * kUsualPairs;
  return sizes;
}

// A carried mesh never searches, so it is accepted whatever the ids. Of two carried shapes 3 and
// 7, neither a mesh, only the search from 3 makes the pair.
bool CanMeet(Shape& first, Shape& second) {
  if (first.carrier == second.carrier) return false;
  // Two carried shapes find each other twice.
  return !second.carrier || second.AsMesh() || first.id < second.id;
}

}  // namespace

Simulation::Simulation() : configuration(PoolSizes()) {
  // The default would size contact margins by the body's one shape, which ours don't have.
  dispatcher.setDispatcherFlags(0);
  // Overlaps are undone quickly and by position alone, so that they never throw a body.
  settings.m_erp2 = 0.6f;
  settings.m_splitImpulsePenetrationThreshold = 0;
  settings.m_leastSquaresResidualThreshold = 1e-8f;
  partnersOf.fill(kAllLayers);
  pairs.reserve(kUsualPairs);
  manifolds.reserve(kUsualPairs);
  touches.reserve(kUsualPairs);
}

void Simulation::Add(Shape& shape) {
  shape.id = ++lastId;
  layers.at(shape.layer).push_back(&shape);
  if (shape.carrier) carried.push_back(&shape);
}

void Simulation::Remove(Shape& shape) {
  std::erase(layers.at(shape.layer), &shape);
  std::erase(carried, &shape);
  std::erase_if(pairs, [&](const Pair& pair) { return pair.Involves(shape); });
}

void Simulation::Add(btRigidBody& body) { bodies.push_back(&body); }

void Simulation::Remove(btRigidBody& body) { std::erase(bodies, &body); }

// Writes the choice into the entries of both sides. The table has to stay symmetrical, because
// CanMeet lets only one of two carried shapes make the pair.
void Simulation::SetPartners(int layer, LayerMask partners) {
  for (int other = 0; other < kLayerCount; ++other) {
    partnersOf[other] &= ~MaskOf(layer);
    if (partners & MaskOf(other)) partnersOf[other] |= MaskOf(layer);
  }
  partnersOf.at(layer) = partners;
}

void Simulation::KeepApart(const btRigidBody& first, const btRigidBody& second) {
  apart.emplace_back(&first, &second);
  apart.emplace_back(&second, &first);
}

// An uncarried shape has a null carrier, which matches no entry, as `apart` holds only the
// addresses of real bodies.
bool Simulation::AreKeptApart(const Shape& first, const Shape& second) const {
  const decltype(apart)::value_type carriers(first.carrier, second.carrier);
  return std::ranges::find(apart, carriers) != apart.end();
}

std::span<const Touch> Simulation::Step(float step) {
  FindPairs(step);
  Solve(step);
  MoveBodies(step);
  links.clear();
  apart.clear();

  touches.clear();
  for (Pair& pair : pairs) {
    if (const std::optional<Touch> touch = pair.Conclude()) {
      // Touches of equal order stay in the order of their pairs, since upper_bound puts a new one
      // after its equals.
      touches.insert(std::ranges::upper_bound(touches, touch->order, {}, &Touch::order), *touch);
    }
  }
  return touches;
}

void Simulation::FindPairs(float step) {
  for (Shape* shape : carried) {
    // Stretched along this step's travel, so that a fast body finds what it would otherwise pass:
    // a speed of 40 over a step of 0.02 adds 0.8. MoveBodies puts the true extent back.
    shape->extent = shape->extent.Swept(FromBullet(shape->carrier->getLinearVelocity()) * step);
  }
  for (Pair& pair : pairs) pair.isNear = false;
  for (Shape* shape : carried) {
    if (shape->AsMesh()) continue;
    ForEachShape(shape->extent.Grown(kMargin), partnersOf[shape->layer], [&](Shape& other) {
      if (CanMeet(*shape, other) && !AreKeptApart(*shape, other)) KeepPair(*shape, other);
    });
  }
  std::erase_if(pairs, [](const Pair& pair) { return pair.IsSpent(); });
}

// The search gives either the pair itself or the spot where it belongs, so `pairs` stays sorted. A
// pair found again keeps what it knows from earlier steps.
void Simulation::KeepPair(Shape& first, Shape& second) {
  const std::pair key(first.id, second.id);
  const auto place = std::ranges::lower_bound(pairs, key, {}, &Pair::Key);
  if (place != pairs.end() && place->Key() == key) {
    place->isNear = true;
  } else {
    pairs.emplace(place, dispatcher, first, second);
  }
}

void Simulation::Solve(float step) {
  manifolds.clear();
  for (Pair& pair : pairs) {
    btPersistentManifold* manifold = pair.IsZone() ? nullptr : pair.FindContacts(step);
    if (!manifold) continue;
    // Built for threads, the solver tells unyielding bodies apart by this index.
    pair.SecondBody().setWorldArrayIndex(static_cast<int>(manifolds.size()));
    manifolds.push_back(manifold);
  }
  if (manifolds.empty() && links.empty()) return;
  settings.m_timeStep = step;
  solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                    static_cast<int>(manifolds.size()), links.data(),
                    static_cast<int>(links.size()), settings, nullptr, &dispatcher);
}

void Simulation::MoveBodies(float step) {
  for (btCollisionObject* object : bodies) {
    btRigidBody& body = *btRigidBody::upcast(object);
    btTransform next;
    body.predictIntegratedTransform(step, next);
    body.setCenterOfMassTransform(next);
  }
  // Comes after the bodies have moved, as each shape's place follows from its carrier's.
  for (Shape* shape : carried) shape->Place(shape->carrier->getWorldTransform() * shape->local);
}

}  // namespace Ostrel::physics
