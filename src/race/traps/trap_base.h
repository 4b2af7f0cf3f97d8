#pragma once

#include "engine/physics/collider.h"
#include "engine/spline/spline_path.h"

namespace Ostrel {

// The parent of a track's traps: it tells them which road they stand on.
class TrapSpawner : public Component {
 public:
  Ref<SplinePath> roadSpline;

  // What the traps' projectors put on the road.
  Object& Target();

 private:
  Ref<Object> target;
};

// Something that is snapped onto the road while a track is built, and stays there.
class RoadPlaced : public Component {
 public:
  float size = 1;
  // From the nearest point of the road, along its up and right axes.
  float up_down = 0;
  float left_right = 0;
  // Turned by the three angles below, about Y, X and Z.
  Ref<Object> tfRotation;
  float horizontal = 0;
  float vertical = 0;
  float rotationDefault = 0;
  Ref<SplineProjector> roadProjector;

  // Binds a new projector to the nearest TrapSpawner above.
  void Init();
  virtual void Refresh();

  void OnCreate() override;
};

// An obstacle. What harms a car is any collider of it with the trap tag; the classes only move
// them.
class TrapBase : public RoadPlaced {
 public:
  Ref<Object> objRender;
};

class Trap_Idle : public TrapBase {};
class Trap_Decor : public TrapBase {};

// Passes on what enters the trigger on its object.
class TrapCollider : public Component {
 public:
  Action<Collider&> OnEnter;

  void OnZoneEntered(Collider& other) override { OnEnter(other); }
};

}  // namespace Ostrel
