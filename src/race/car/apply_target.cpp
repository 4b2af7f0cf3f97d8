/*
 * Tells when a car has strayed too far to one side of its road frame, and builds that frame.
 */
#include "race/car/apply_target.h"

namespace Ostrel {

CarPosState ApplyTarget::GetCarPosState() const {
  // Both are children of one object, so their local x compare directly. With the default 4, an
  // offset of 4.5 is OutOfRight and exactly 4 is None.
  const float offset = tfCar->LocalPosition().x - rotationZ->LocalPosition().x;
  if (offset > distanceBack) return CarPosState::OutOfRight;
  return offset < -distanceBack ? CarPosState::OutOfLeft : CarPosState::None;
}

ApplyTarget& AddApplyTarget(Object& parent) {
  Object& object = parent.AddChild("ApplyTarget");
  ApplyTarget& frame = object.Add<ApplyTarget>();
  frame.rotationZ = object.AddChild("rotationZ");
  frame.tfCar = object.AddChild("tfCar");
  return frame;
}

}  // namespace Ostrel
