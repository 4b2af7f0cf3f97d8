/*
 * Finds where two shapes meet in a step and reports a touch when it begins. For a solid pair,
 * FindContacts fills a manifold, and Conclude reads back the impulses that the solver left in it,
 * so the solver has to run between the two. For a zone, Conclude uses no manifold and instead
 * probes for depth along the path that the shapes took in the step.
 */
#include "engine/physics/detail/pair.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/detail/sphere_on_mesh.h"

namespace Ostrel::physics {
namespace {

// A point with a wider gap than this counts as a touch only if the solver pushed on it.
constexpr float kTouchingGap = 0.005f;
constexpr float kMostZoneSamples = 32;

// Notes how deep two shapes lie in each other, and keeps no contact for the solver.
struct DepthProbe : btManifoldResult {
  using btManifoldResult::btManifoldResult;

  // The gap is negative where shapes overlap, so the depth stays zero for two that are merely
  // close.
  void addContactPoint(const btVector3&, const btVector3&, btScalar gap) override {
    depth = std::max(depth, -gap);
  }

  float depth = 0;
};

// Each shape collides in its own place but in the name of its body, as the parts of one of
// Bullet's compounds do. That is what lets every collider of a body have a layer of its own.
btCollisionObjectWrapper Wrap(Shape& shape, const btTransform& at) {
  return {nullptr, &shape.Form(), &shape.Body(), at, -1, -1};
}

Vec3 Travel(const Shape& shape) {
  return shape.carrier ? FromBullet(shape.world.getOrigin() - shape.before.getOrigin()) : kZero;
}

// A share of 1 is the start of the step and 0 its end. The rotation is the end's throughout.
btTransform Earlier(const Shape& shape, float share) {
  return btTransform(shape.world.getBasis(),
                     shape.world.getOrigin() - ToBullet(Travel(shape) * share));
}

}  // namespace

void Pair::Release::operator()(btCollisionAlgorithm* algorithm) const {
  // The algorithm lives in memory that the dispatcher hands out, so it is destroyed by hand before
  // that memory goes back.
  std::destroy_at(algorithm);
  dispatcher->freeCollisionAlgorithm(algorithm);
}

void Pair::Release::operator()(btPersistentManifold* manifold) const {
  dispatcher->releaseManifold(manifold);
}

Pair::Pair(btCollisionDispatcher& dispatcher, Shape& first, Shape& second)
    : first(&first),
      second(&second),
      algorithm(nullptr, {&dispatcher}),
      sphereManifold(nullptr, {&dispatcher}) {
  // A zone takes the general algorithm even for a sphere and a mesh, since ZoneTouch runs it.
  if (first.AsSphere() && second.AsMesh() && !IsZone()) {
    sphereManifold.reset(dispatcher.getNewManifold(&first.Body(), &second.Body()));
    return;
  }
  const auto a = Wrap(first, first.world), b = Wrap(second, second.world);
  algorithm.reset(dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS));
}

btPersistentManifold* Pair::FindContacts(float step) {
  if (!second->carrier) second->ShareMotion(step);
  if (sphereManifold) {
    manifold = sphereManifold.get();
    // How fast the first nears the second; times the step, it is the path to check against the
    // mesh.
    const btVector3 closing =
        first->Body().getLinearVelocity() - second->Body().getLinearVelocity();
    CollideSphereWithMesh(*first, *second, FromBullet(closing) * step, *manifold);
  } else {
    const auto a = Wrap(*first, first->world), b = Wrap(*second, second->world);
    btManifoldResult result(&a, &b);
    algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);
    manifold = result.getPersistentManifold();
  }
  if (!manifold || manifold->getNumContacts() == 0) return nullptr;

  // Friction and bounciness belong to shapes here, not bodies, so they are written over Bullet's
  // own mix, on points kept from earlier steps too.
  for (int i = 0; i < manifold->getNumContacts(); ++i) {
    btManifoldPoint& point = manifold->getContactPoint(i);
    point.m_combinedFriction = std::min(first->friction, second->friction);
    point.m_combinedRestitution = std::max(first->bounciness, second->bounciness);
  }
  return manifold;
}

std::optional<Touch> Pair::Conclude() {
  const std::optional<Touch> touch = IsZone() ? ZoneTouch() : SolidTouch();
  // Read before `stepsApart` changes, since a touch is passed on only if the pair was not touching
  // already.
  const bool wasTouching = IsTouching();
  stepsApart = touch ? 0 : std::min(stepsApart + 1, kStepsToPart);
  return wasTouching ? std::nullopt : touch;
}

std::optional<Touch> Pair::SolidTouch() const {
  if (!manifold) return {};
  Touch touch{first->collider, second->collider};
  // Bullet's normal points from body 1 towards body 0. It is kept if the first shape's carrier is
  // body 0, and turned round otherwise.
  const float side = manifold->getBody0() == first->carrier ? 1 : -1;
  for (int i = 0; i < manifold->getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold->getContactPoint(i);
    if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
    const Vec3 normal = FromBullet(point.m_normalWorldOnB) * side;
    touch.points[touch.pointCount++] = {FromBullet(point.getPositionWorldOnB()), normal};
    touch.impulse += normal * point.getAppliedImpulse();
  }
  if (touch.pointCount == 0) return {};
  return touch;
}

// Looks at the step's path in strides too short for either shape to hop over the other.
std::optional<Touch> Pair::ZoneTouch() {
  const float travel = glm::distance(Travel(*first), Travel(*second));
  // A stride is at most half the summed thickness until the cap is reached: a travel of 3 with
  // thicknesses of 0.5 each takes 6 samples. A pair already touching needs just the end of the
  // step.
  const float strides = std::ceil(2 * travel / (first->thickness + second->thickness));
  const int samples = IsTouching() ? 1 : std::max(ToInt(std::min(strides, kMostZoneSamples)), 1);
  for (int i = 1; i <= samples; ++i) {
    // The share of the step still to come: 0.75, 0.5, 0.25 and 0 for four samples. It also ranks
    // touches: a depth of 0.2 with half of a travel of 2 left gives an order of -1.2, ahead of
    // -0.3 for a depth of 0.3 at the end.
    const float left = 1 - static_cast<float>(i) / static_cast<float>(samples);
    const btTransform firstAt = Earlier(*first, left), secondAt = Earlier(*second, left);
    const auto a = Wrap(*first, firstAt), b = Wrap(*second, secondAt);
    DepthProbe probe(&a, &b);
    algorithm->processCollision(&a, &b, btDispatcherInfo(), &probe);
    if (probe.depth <= 0) continue;
    // Of two that cross a line in one step, the one that is further past it was first.
    return Touch{.first = first->collider,
                 .second = second->collider,
                 .isZone = true,
                 .order = -(probe.depth + travel * left)};
  }
  return {};
}

}  // namespace Ostrel::physics
