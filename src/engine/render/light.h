#pragma once

#include "engine/scene/object.h"

namespace Ostrel {

// A directional light that shines along its object's forward axis. A camera uses one light: the
// last activated of those on a layer it sees, unless it names its own.
class Light : public Component {
 public:
  Color color = kWhite;
  float intensity = 0.6f;

  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace Ostrel
