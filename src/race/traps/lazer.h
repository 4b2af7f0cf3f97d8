#pragma once

#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"

namespace Ostrel {

// Two beams, each reaching from its line's object along the forward axis to whatever it meets.
class Lazer : public Component {
 public:
  // How long a beam's collider must be before it is stretched.
  static constexpr float kColliderLength = 0.2f;

  Ref<LineRenderer> lineRenderer_1;
  Ref<LineRenderer> lineRenderer_2;
  Ref<Object> collider_1;
  Ref<Object> collider_2;
  LayerMask layerMask = 0;
  float distanceRaycast = 100;

  void OnFrame() override;

 private:
  void Aim(LineRenderer& line, Object& collider) const;
};

}  // namespace Ostrel
