#pragma once

#include "engine/scene/component.h"

namespace Ostrel::ui {

// Gives the components of its object OnVisibilityChanged as its rectangle comes on screen, and as
// it is scrolled out, faded out or deactivated.
class VisibilityReporter final : public Component {
  void OnLateFrame() override;
  void OnDeactivated() override { Report(false); }
  void Report(bool isVisible);

  bool visible = false;
};

}  // namespace Ostrel::ui
