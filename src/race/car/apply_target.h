#pragma once

#include "engine/scene/object.h"

namespace Ostrel {

enum class CarPosState { None, OutOfLeft, OutOfRight };

// A racer's road frame. The car's projector keeps its object on the nearest point of the road's
// center line, and road gravity turns its child `rotationZ` to the surface under the car.
class ApplyTarget : public Component {
 public:
  Vec3 GetPosition() const { return GetObject().Position(); }
  Quat GetRotation() const { return rotationZ->Rotation(); }
  Vec3 GetForward() const { return rotationZ->Forward(); }
  Vec3 GetUp() const { return rotationZ->Up(); }
  Vec3 GetRightDirection() const { return rotationZ->Right(); }
  Vec3 GetLeftDirection() const { return -GetRightDirection(); }

  void SetCarPosition(Vec3 position) { tfCar->SetPosition(position); }
  // Whether the position last given is further to a side than `distanceBack`.
  CarPosState GetCarPosState() const;

  Ref<Object> rotationZ;
  Ref<Object> tfCar;
  float distanceBack = 4;
};

// Makes a road frame as a new child of `parent`.
ApplyTarget& AddApplyTarget(Object& parent);

}  // namespace Ostrel
