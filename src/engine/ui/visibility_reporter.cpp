#include "engine/ui/visibility_reporter.h"

#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "engine/ui/walk.h"

namespace Ostrel::ui {

void VisibilityReporter::OnLateFrame() {
  const std::optional<Look> look = LookOf(GetObject());
  Report(look && look->tint.a > 0 && !ScreenBoxOf(GetObject()).Within(look->clip).IsEmpty());
}

void VisibilityReporter::Report(bool isVisible) {
  if (std::exchange(visible, isVisible) == isVisible) return;
  // Inactive components are told too: being deactivated is one way to go out of sight.
  const Object& object = GetObject();
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Guarded(object, [&] { object.ComponentAt(i).OnVisibilityChanged(isVisible); });
  }
}

}  // namespace Ostrel::ui
